/*
 * Keeps tweens as plain records in two arrays, newborn and live, and advances the live ones in the
 * tween stage of a frame. A handle reaches its record through a slot, which holds the array and
 * index, the generation, the kind and the completion callback. Insert adds to the newborn array,
 * timing options apply only there, and AdmitNewborn moves records over in a later frame. Play
 * handles the ordinary frame, PlayEdge the ends of delays and cycles. Retire ends a tween and
 * frees its slot at once; Reap recycles its sequence when a pass drops the dead record.
 */
#include "platform/tween/TweenService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/tween/ContextFloatKind.h"
#include "platform/tween/Interpolation.h"

namespace engine {

// The resolver is built from the engine's tables, so an engine must be current here and _engine
// must be declared before _resolver.
TweenService::TweenService()
    : _engine(Engine::Current()), _resolver(_engine->objectTable(), _engine->componentTable()) {}

TweenService::~TweenService() = default;

TweenService* TweenService::Get() {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogError("Tweens need a running engine");
        return nullptr;
    }
    return &engine->Service<TweenService>();
}

// Unlike Get, this logs nothing without an engine: handles call it and take null as nothing to do.
TweenService* TweenService::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->FindService<TweenService>() : nullptr;
}

void TweenService::Tick(FrameStage stage) {
    if (stage == FrameStage::Tweens) Advance(static_cast<float>(_engine->clock().delta()));
}

// Takes a free slot, or a new one, and puts the record at the end of _newborn. The kind is kept by
// address, so it must outlive the tween. Generations come from one counter for the whole service,
// so a handle to the slot's previous tween does not match the new one.
TweenHandle TweenService::Insert(const TweenRecord& record, const TweenKind& kind, ErasedFunction getter) {
    std::uint32_t index;
    if (_freeSlots.empty()) {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    }
    Slot& slot = _slots[index];
    slot.generation = _nextGeneration++;
    slot.pool = Pool::Newborn;
    slot.index = static_cast<std::uint32_t>(_newborn.size());
    // Retire leaves the old key in place; without this, Kill by id could hit the slot's next
    // tween.
    slot.idKey = 0;
    slot.bornFrame = _engine->clock().frame();
    slot.kind = &kind;
    slot.getter = getter;
    _newborn.push_back(record);
    _newborn.back().slot = index;
    // Write reads the payload as ContextFloatKind::Payload when this is set, so it must hold for
    // that very kind alone.
    _newborn.back().directFloat = &kind == &ContextFloatKind::kind;
    return {index, slot.generation};
}

TweenHandle TweenService::CreateSequence() {
    Sequence* sequence = AcquireSequence();
    const TweenHandle handle =
        Create(Sequence::kind, TargetKind::None, {}, nullptr, Sequence::Payload{sequence}, 0);
    TweenRecord& record = *Lookup(handle);
    record.isSequence = true;
    // A timeline plays at an even pace unless told otherwise.
    record.ease = Ease::Linear;
    return handle;
}

TweenRecord* TweenService::Lookup(TweenHandle handle) {
    return const_cast<TweenRecord*>(std::as_const(*this).Lookup(handle));
}

const TweenRecord* TweenService::Lookup(TweenHandle handle) const {
    // Generation 0 has to be refused first: a retired slot also holds 0, so a default handle would
    // otherwise match slot 0 once that is free.
    if (handle.generation() == 0 || handle.slot() >= _slots.size()) return nullptr;
    const Slot& slot = _slots[handle.slot()];
    if (slot.generation != handle.generation()) return nullptr;
    // This points into a vector, so it holds only until that array grows or is compacted.
    return slot.pool == Pool::Live ? &_live[slot.index] : &_newborn[slot.index];
}

bool TweenService::IsActive(TweenHandle handle) const {
    const TweenRecord* record = Lookup(handle);
    // A pass notices a destroyed target only when it reaches the tween, so the target is checked
    // here too.
    return record && record->state != TweenState::Dead && _resolver.Alive(record->targetKind, record->target);
}

// Only marks the record dead. It stays in its array until a pass drops it, so a callback can kill
// a tween without shifting the records being walked.
void TweenService::Kill(TweenHandle handle) {
    if (TweenRecord* record = Lookup(handle)) Retire(*record);
}

void TweenService::Complete(TweenHandle handle) {
    TweenRecord* record = Lookup(handle);
    if (!record) return;
    if (record->isSequence && record->As<Sequence::Payload>().sequence->busy()) {
        Debug::LogError("A sequence cannot be completed from inside its own callbacks");
        return;
    }
    void* subject = _resolver.Resolve(record->targetKind, record->target);
    if (!subject && record->targetKind != TargetKind::None) {
        Retire(*record);
        return;
    }
    // A tween still in its delay has not read its start value, and an even number of yoyo cycles
    // ends on that value, so Start must come before Finish.
    if (record->state == TweenState::Waiting) Start(*record, subject);
    Finish(*record, subject);
}

int TweenService::Kill(std::string_view id) {
    const auto found = _ids.find(id);
    if (found == _ids.end()) return 0;
    int killed = 0;
    auto killMatching = [&](TweenRecord& record) {
        if (record.state != TweenState::Dead && _slots[record.slot].idKey == found->second) {
            Retire(record);
            ++killed;
        }
    };
    for (TweenRecord& record : _live) killMatching(record);
    for (TweenRecord& record : _newborn) killMatching(record);
    return killed;
}

TweenRecord* TweenService::Unstarted(TweenHandle handle, std::string_view option) {
    TweenRecord* record = Lookup(handle);
    if (!record || record->state == TweenState::Dead) {
        Debug::LogError(std::string(option) + " ignored: the tween is no longer running");
        return nullptr;
    }
    // Leaving the newborn array counts as started, even while the delay still runs.
    if (_slots[handle.slot()].pool != Pool::Newborn) {
        Debug::LogError(std::string(option) + " ignored: the tween has already started");
        return nullptr;
    }
    return record;
}

void TweenService::SetEase(TweenHandle handle, Ease ease) {
    if (TweenRecord* record = Unstarted(handle, "SetEase")) record->ease = ease;
}

void TweenService::SetDelay(TweenHandle handle, float seconds) {
    // A delay is a negative position: 0.5 is stored as -0.5, and each frame raises it towards 0.
    if (TweenRecord* record = Unstarted(handle, "SetDelay")) record->position = -std::max(0.0f, seconds);
}

void TweenService::SetLoops(TweenHandle handle, int count, LoopType type) {
    if (TweenRecord* record = Unstarted(handle, "SetLoops")) {
        // Any negative count is stored as -1, 0 becomes 1, and larger counts stop at 32767, the
        // most std::int16_t holds.
        record->loops = count < 0 ? std::int16_t{-1} : static_cast<std::int16_t>(std::clamp(count, 1, 32767));
        record->loopType = type;
        record->SetCycle(0);
    }
}

void TweenService::SetSpeedBased(TweenHandle handle, bool speedBased) {
    TweenRecord* record = Unstarted(handle, "SetSpeedBased");
    if (!record) return;
    if (record->isSequence) {
        Debug::LogError("SetSpeedBased ignored: a sequence takes its length from its tweens");
        return;
    }
    if (speedBased && record->duration <= 0) Debug::LogError("SetSpeedBased: the speed must be above 0");
    record->speedBased = speedBased;
}

void TweenService::SetId(TweenHandle handle, std::string_view id) {
    const TweenRecord* record = Lookup(handle);
    if (!record || record->state == TweenState::Dead) {
        Debug::LogError("SetId ignored: the tween is no longer running");
        return;
    }
    _slots[handle.slot()].idKey = Intern(id);
}

void TweenService::OnComplete(TweenHandle handle, std::function<void()> callback) {
    const TweenRecord* record = Lookup(handle);
    if (!record || record->state == TweenState::Dead) {
        Debug::LogError("OnComplete ignored: the tween is no longer running");
        return;
    }
    _slots[handle.slot()].onComplete = std::move(callback);
}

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
    if (!child || child->state == TweenState::Dead || _slots[tween.slot()].pool != Pool::Newborn ||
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
    // A nested sequence's length is settled here; its handle reads dead after this call, so
    // nothing more can be placed in it.
    if (child->isSequence) child->SetDuration(child->As<Sequence::Payload>().sequence->length());
    const float start = placement == Placement::Append ? sequence->length()
                        : placement == Placement::Join ? sequence->lastStart()
                                                       : at;
    Slot& slot = _slots[tween.slot()];
    // Add has to come before Retire, which clears the slot's kind, getter and callback.
    sequence->Add(*child, *slot.kind, slot.getter, std::move(slot.onComplete), start);
    // The sequence owns the child's record now, nested sequence included.
    child->isSequence = false;
    // With the flag cleared, Retire does not mark the nested sequence killed, and Reap does not
    // hand it out for reuse while the outer sequence still needs it.
    Retire(*child);
}

void TweenService::AppendInterval(TweenHandle sequenceHandle, float seconds) {
    if (Sequence* sequence = BuildableSequence(sequenceHandle, "AppendInterval"))
        sequence->AddInterval(seconds);
}

void TweenService::AppendCallback(TweenHandle sequenceHandle, std::function<void()> callback) {
    if (Sequence* sequence = BuildableSequence(sequenceHandle, "AppendCallback")) {
        sequence->AddCallback(std::move(callback));
    }
}

std::size_t TweenService::liveCount() const {
    auto alive = [](const TweenRecord& r) { return r.state != TweenState::Dead; };
    return static_cast<std::size_t>(std::count_if(_live.begin(), _live.end(), alive) +
                                    std::count_if(_newborn.begin(), _newborn.end(), alive));
}

// False means the target is gone and the record already retired. A tween without a target goes on
// with a null subject.
[[gnu::always_inline]] inline bool TweenService::Resolve(TweenRecord& record, void*& subject) {
    if (record.targetKind == TargetKind::None) {
        subject = nullptr;
        return true;
    }
    subject = _resolver.Resolve(record.targetKind, record.target);
    if (subject) return true;
    // The target was destroyed: the tween dies with it, without completing.
    Retire(record);
    return false;
}

[[gnu::always_inline]] inline void TweenService::Write(TweenRecord& record, void* subject, float eased) {
    if (record.directFloat) {
        // The commonest tween, a float through a setter, skips the kind's apply and calls the setter itself.
        const auto& target = record.As<ContextFloatKind::Payload>();
        target.setter(target.context, Interpolate(target.from, target.to, eased));
    } else if (!record.apply(record, subject, eased)) [[unlikely]] {
        Retire(record);
    }
}

// A frame of a tween that is inside a cycle: what tens of thousands of tweens do each frame.
[[gnu::always_inline]] inline void TweenService::Play(TweenRecord& record) {
    // The caller has checked that the position lies before the cycle's end. At 0.5 of a 2 second
    // cycle the progress is 0.25, or 0.75 in a yoyo's backward cycle.
    void* subject;
    if (Resolve(record, subject)) Write(record, subject, EvaluateInside(record.ease, record.CycleProgress()));
}

// A frame in which the delay or a cycle ends, or the tween is already dead.
void TweenService::PlayEdge(TweenRecord& record) {
    void* subject;
    if (record.state == TweenState::Dead || !Resolve(record, subject)) return;
    // Begin precedes the duration test because a speed-based tween has its real duration only once
    // started. A short tween can start and finish in this one frame.
    if (record.state == TweenState::Waiting && !Begin(record, subject)) return;
    if (record.position >= record.duration - kTimeEpsilon && Wrap(record)) {
        Finish(record, subject);
        return;
    }
    Write(record, subject, Evaluate(record.ease, record.CycleProgress()));
}

bool TweenService::Begin(TweenRecord& record, void* subject) {
    if (record.position < -kTimeEpsilon) return false;
    // The part of the frame past the delay already counts.
    const float pastDelay = std::max(0.0f, record.position);
    // With a delay of 0.5 and frames of 0.2 the position runs -0.5, -0.3, -0.1, 0.1: the tween
    // starts at position 0, then gets the 0.1 back.
    record.position = 0;
    Start(record, subject);
    record.position = pastDelay;
    return true;
}

void TweenService::Start(TweenRecord& record, void* subject) {
    const Slot& slot = _slots[record.slot];
    slot.kind->start(record, subject, slot.getter);
    // The distance can be measured only after the start value is read. A distance of 10 at speed 4
    // gives 2.5 seconds; a speed of 0 or less gives a duration of 0.
    if (record.speedBased) {
        const float speed = record.duration;
        record.SetDuration(speed > 0 ? slot.kind->distance(record) / speed : 0);
    }
    record.state = TweenState::Playing;
}

bool TweenService::Wrap(TweenRecord& record) {
    // A cycle without length ends even an endless tween, and the division below never sees a zero
    // duration.
    if (record.duration <= kTimeEpsilon) return true;
    // Mostly a frame crosses one cycle's end; only long frames need the division.
    const float cycles = record.position < 2 * record.duration - kTimeEpsilon
                             ? 1.0f
                             : std::floor((record.position + kTimeEpsilon) / record.duration);
    // The epsilon lets a cycle count as passed when it is a hair short, so the remainder is held
    // at 0; a position below 0 would mean a delay.
    record.position = std::max(0.0f, record.position - cycles * record.duration);
    const auto passed = static_cast<std::int32_t>(std::min(cycles, 1e6f));
    if (record.endless()) {
        // Only the parity matters without an end; keep the count from overflowing.
        record.SetCycle((record.loop + passed) & 0x3fffffff);
        return false;
    }
    if (record.loop + passed >= record.loops) return true;
    record.SetCycle(record.loop + passed);
    return false;
}

void TweenService::Finish(TweenRecord& record, void* subject) {
    if (!record.endless()) record.SetCycle(record.loops - 1);
    record.position = record.duration;
    const std::uint32_t generation = _slots[record.slot].generation;
    // The final value is the start value after, say, 2 yoyo loops. An endless tween that is
    // completed by hand goes to progress 1.
    const bool ok = record.apply(record, subject, Evaluate(record.ease, record.FinalProgress()));
    // Fetched only now, since apply can run callbacks that create tweens, and a growing _slots
    // would move the slot.
    Slot& slot = _slots[record.slot];
    // A sequence's own callbacks may have killed it on the way to the end.
    if (record.state == TweenState::Dead || slot.generation != generation) return;
    // Moved out first because Retire clears it. It runs last, so it finds the handle dead and the
    // slot free for a new tween.
    std::function<void()> callback = std::move(slot.onComplete);
    Retire(record);
    if (ok && callback) callback();
}

void TweenService::Advance(float deltaTime) {
    // Admission comes first, so _live grows before the pass takes its pointer and count.
    AdmitNewborn();
    // Callbacks only ever add to _newborn, so _live keeps its storage for the whole pass.
    TweenRecord* const records = _live.data();
    const std::size_t count = _live.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& record = records[i];
        record.position += deltaTime;
        if (record.state == TweenState::Playing && record.position < record.duration - kTimeEpsilon)
            [[likely]] {
            Play(record);
        } else {
            PlayEdge(record);
        }
        if (record.state == TweenState::Dead) [[unlikely]] {
            // The slot may already serve a new tween by now, so only the record is dropped and the
            // slot is left alone.
            Reap(record);
            continue;
        }
        if (kept != i) {
            // Closes the gaps left by dead records: if record 1 died, record 2 moves to index 1.
            // Its slot must follow, or handles would find the wrong record.
            records[kept] = record;
            _slots[record.slot].index = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    _live.resize(kept);
}

void TweenService::AdmitNewborn() {
    // Tweens made in this frame wait for the next one; they are the tail of the list.
    const std::uint64_t frame = _engine->clock().frame();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _newborn.size(); ++i) {
        TweenRecord& record = _newborn[i];
        if (record.state == TweenState::Dead) {
            Reap(record);
            continue;
        }
        Slot& slot = _slots[record.slot];
        // A tween made in frame 10 goes live in the pass of frame 11, which leaves the rest of
        // frame 10 for setting its options.
        if (slot.bornFrame < frame) {
            slot.pool = Pool::Live;
            slot.index = static_cast<std::uint32_t>(_live.size());
            _live.push_back(record);
        } else {
            if (kept != i) _newborn[kept] = record;
            slot.index = static_cast<std::uint32_t>(kept);
            ++kept;
        }
    }
    _newborn.resize(kept);
}

void TweenService::Retire(TweenRecord& record) {
    // A second call on the same record stops here, so its slot is not put on the free list twice.
    if (record.state == TweenState::Dead) return;
    record.state = TweenState::Dead;
    // The sequence may be running its callbacks right now, so it is only told to stop; Reap
    // recycles it later.
    if (record.isSequence) record.As<Sequence::Payload>().sequence->MarkKilled();
    Slot& slot = _slots[record.slot];
    slot.generation = 0;
    slot.kind = nullptr;
    slot.getter = nullptr;
    slot.onComplete = nullptr;
    _freeSlots.push_back(record.slot);
}

// Called as a pass drops a dead record. Clearing the flag keeps the sequence from being released
// twice through this record.
void TweenService::Reap(TweenRecord& record) {
    if (!record.isSequence) return;
    record.isSequence = false;
    ReleaseSequence(record.As<Sequence::Payload>().sequence);
}

// Gives equal ids the same number, so matching a tween compares integers. Keys count up from 1,
// leaving 0 for a tween without an id; entries are not removed, so the size always yields a fresh
// key.
std::uint32_t TweenService::Intern(std::string_view id) {
    if (id.empty()) return 0;
    const auto found = _ids.find(id);
    if (found != _ids.end()) return found->second;
    const auto key = static_cast<std::uint32_t>(_ids.size() + 1);
    _ids.emplace(std::string(id), key);
    return key;
}

Sequence* TweenService::AcquireSequence() {
    if (!_freeSequences.empty()) {
        Sequence* sequence = _freeSequences.back();
        _freeSequences.pop_back();
        return sequence;
    }
    // _sequences owns each one through a unique_ptr, so the raw pointers in payloads and the free
    // list stay valid when the vector grows.
    _sequences.push_back(std::make_unique<Sequence>(_resolver));
    return _sequences.back().get();
}

void TweenService::ReleaseSequence(Sequence* sequence) {
    // Nested sequences can be reached only through these entries, so they are released before
    // Clear. Their records still carry the flag, because Place clears it on the original after Add
    // has taken the record.
    for (const SequenceEntry& entry : sequence->entries()) {
        if (entry.record.isSequence) ReleaseSequence(entry.record.As<Sequence::Payload>().sequence);
    }
    sequence->Clear();
    _freeSequences.push_back(sequence);
}

}  // namespace engine
