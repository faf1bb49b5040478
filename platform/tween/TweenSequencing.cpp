/*
 * Fills a sequence's timeline while its record is still in the newborn pool. BuildableSequence
 * turns the handle into a Sequence, or logs and gives null, and the operation then adds to it.
 * Place also hands the child's record, kind, getter and callback to the sequence and retires the
 * child's own entry. Timelines are recycled through a free list by AcquireSequence and
 * ReleaseSequence.
 */
#include "platform/tween/TweenService.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Debug.h"

// Building sequences: placing tweens, intervals and callbacks on a timeline, and the pool of timelines.
namespace engine {

Sequence* TweenService::BuildableSequence(TweenHandle handle, std::string_view operation) {
    TweenRecord* record = Unstarted(handle, operation);
    if (!record) return nullptr;
    if (!record->isSequence) {
        Debug::LogError(std::string(operation) + " ignored: the handle is not a sequence");
        return nullptr;
    }
    return record->As<Sequence::Payload>().sequence;
}

void TweenService::Place(TweenHandle sequenceHandle, TweenHandle tween, Placement placement, float at) {
    Sequence* sequence = BuildableSequence(sequenceHandle, "Append");
    if (!sequence) return;
    TweenRecord* child = Lookup(tween);
    // The pool decides, not the state, because a live tween may still be waiting out its delay.
    // The last test keeps a sequence out of itself, which would make ReleaseSequence recurse
    // without end.
    if (!child || child->state == TweenState::Dead || _entries[tween.id().index].pool != Pool::Newborn ||
        tween == sequenceHandle) {
        Debug::LogError("Only a tween that has not started can be placed in a sequence");
        return;
    }
    if (child->speedBased) {
        Debug::LogError("A speed-based tween cannot be placed in a sequence");
        return;
    }
    if (child->endless()) {
        Debug::LogError("An endless tween placed in a sequence plays once");
        child->loops = 1;
    }
    // CreateSequence gives the record duration 0, so a nested sequence takes its length here:
    // length 2 gives duration 2 and slope 0.5.
    if (child->isSequence) child->SetDuration(child->As<Sequence::Payload>().sequence->length());
    const float start = placement == Placement::Append ? sequence->length()
                        : placement == Placement::Join ? sequence->lastStart()
                                                       : at;
    Entry& entry = _entries[tween.id().index];
    // Has to come before Retire, which clears the entry's kind, getter and callback.
    sequence->Add(*child, *entry.kind, entry.getter, std::move(entry.onComplete), start);
    // The sequence owns the child's record now, nested sequence included.
    child->isSequence = false;
    // With the flag cleared, Retire does not mark the nested timeline killed, and Reap does not
    // recycle it while the parent still holds it.
    Retire(*child);
}

void TweenService::AppendWait(TweenHandle sequenceHandle, float seconds) {
    if (Sequence* sequence = BuildableSequence(sequenceHandle, "AppendWait"))
        sequence->AddInterval(seconds);
}

void TweenService::PlaceCallback(TweenHandle sequenceHandle, std::function<void()> callback, Placement placement,
                                 float at) {
    Sequence* sequence = BuildableSequence(sequenceHandle, "A callback");
    if (!sequence) return;
    const float start = placement == Placement::Append ? sequence->length()
                        : placement == Placement::Join ? sequence->lastStart()
                                                       : at;
    sequence->AddCallback(std::move(callback), start);
}

Sequence* TweenService::AcquireSequence() {
    if (!_freeSequences.empty()) {
        Sequence* sequence = _freeSequences.back();
        _freeSequences.pop_back();
        return sequence;
    }
    // _sequences owns the object; the free list and the records hold plain pointers, which survive
    // growth because only the unique_ptrs move.
    _sequences.push_back(std::make_unique<Sequence>(_resolver));
    return _sequences.back().get();
}

void TweenService::ReleaseSequence(Sequence* sequence) {
    // Nested timelines are found through the entries, so they are released before Clear.
    for (const SequenceEntry& entry : sequence->entries()) {
        if (entry.record.isSequence) ReleaseSequence(entry.record.As<Sequence::Payload>().sequence);
    }
    sequence->Clear();
    _freeSequences.push_back(sequence);
}

}  // namespace engine
