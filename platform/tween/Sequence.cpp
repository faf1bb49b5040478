/*
 * Plays child tweens and callbacks along one timeline, driven by the sequence's own tween record.
 * ApplySequence turns eased progress into a timeline time and hands it to Goto, which settles a
 * change of cycle and then walks the entries with Forward or Backward. Both go through ShowChild,
 * which resolves the target, reads the start value on first use and applies the child's value.
 * Each entry's `shown` remembers what was last displayed, so settled children are skipped and
 * callbacks do not repeat. A false result means a child could not be applied, and it travels back
 * up to the caller of the record's apply.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

bool ApplySequence(TweenRecord& record, void* /*subject*/, float eased) {
    Sequence& sequence = *record.As<Sequence::Payload>().sequence;
    return sequence.Goto(eased * sequence.length(), record.loop, record.loopType);
}

void StartSequence(TweenRecord& record, void* /*subject*/, ErasedFunction /*getter*/) {
    // Taken at the start rather than at creation, so it covers everything placed before then.
    record.SetDuration(record.As<Sequence::Payload>().sequence->length());
}

float MeasureSequence(const TweenRecord& /*record*/) {
    return 0;
}

// A child's own time at timeline time `time`, snapped onto its ends when a frame lands a hair off them.
float ChildTime(const SequenceEntry& entry, float time) {
    const float childTime = time - entry.start;
    if (childTime < kTimeEpsilon) return 0;
    return childTime > entry.span - kTimeEpsilon ? entry.span : childTime;
}

// Clears the flag however Goto leaves.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : _flag(flag) { _flag = true; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

const TweenKind Sequence::kind{&ApplySequence, &StartSequence, &MeasureSequence};

void Sequence::Add(const TweenRecord& child, const TweenKind& childKind, ErasedFunction getter,
                   std::function<void()> onComplete, float at) {
    SequenceEntry entry;
    entry.record = child;
    entry.kind = &childKind;
    entry.getter = getter;
    entry.callback = std::move(onComplete);
    entry.start = std::max(0.0f, at) + child.delay();
    entry.record.position = 0;
    entry.record.state = TweenState::Playing;
    // A 0.5 s child with 3 loops spans 1.5 s. A negative, endless count is taken as one cycle,
    // which keeps the timeline finite.
    entry.span = child.duration * static_cast<float>(std::max<std::int16_t>(1, child.loops));
    // Leaves the delay out: a child placed at 1 with a delay of 0.25 starts at 1.25, but
    // _lastStart is 1.
    _lastStart = std::max(0.0f, at);
    _length = std::max(_length, entry.start + entry.span);
    _entries.push_back(std::move(entry));
}

void Sequence::AddInterval(float seconds) {
    _length += std::max(0.0f, seconds);
}

void Sequence::AddCallback(std::function<void()> callback, float at) {
    SequenceEntry entry;
    entry.callback = std::move(callback);
    entry.start = std::max(0.0f, at);
    _lastStart = entry.start;
    _length = std::max(_length, entry.start);
    _entries.push_back(std::move(entry));
}

bool Sequence::Goto(float time, std::int32_t cycle, LoopType loopType) {
    BusyScope busy(_busy);
    if (!_begun) {
        _begun = true;
        _cycle = cycle;
        _time = 0;
    }
    bool ok = true;
    // With length 2, going from 1.8 in cycle 0 to 0.1 in cycle 1 under Restart plays forward to 2,
    // rewinds, then plays from 0 to 0.1. Under Yoyo the playhead stays at 2, and the new cycle
    // runs back from there.
    if (cycle != _cycle) {
        // Finish the cycle that ended in this frame, then set up the next one.
        const bool wasBackward = loopType == LoopType::Yoyo && (_cycle & 1);
        ok = wasBackward ? Backward(0) : Forward(_length);
        if (ok && loopType == LoopType::Restart) {
            ok = Rewind();
            _time = 0;
        } else {
            _time = wasBackward ? 0 : _length;
        }
        _cycle = cycle;
    }
    // An equal time counts as forward, so the very first call at time 0 still fires callbacks
    // placed at 0.
    if (ok) ok = time >= _time ? Forward(time) : Backward(time);
    _time = time;
    return ok;
}

bool Sequence::Forward(float time) {
    for (SequenceEntry& entry : _entries) {
        // Tested before each entry because the callback of the one before may have killed the
        // sequence. That is not a lost target, hence true.
        if (_killed) return true;
        if (time < entry.start - kTimeEpsilon) continue;
        if (!entry.kind) {
            if (entry.shown == SequenceEntry::kAtStart) {
                // Marked as fired before the call, and armed again by Backward or Rewind.
                entry.shown = 0;
                if (entry.callback) entry.callback();
            }
            continue;
        }
        const float childTime = ChildTime(entry, time);
        if (childTime == entry.shown) continue;
        const bool reachesEnd = childTime >= entry.span;
        if (!ShowChild(entry, childTime)) return false;
        // Runs after the end value has been written, and only on the way forward.
        if (reachesEnd && entry.callback) entry.callback();
    }
    return true;
}

// Walks the entries in reverse, so where several children write the same property the one placed
// earliest has the last word. Callbacks are re-armed here, not called.
bool Sequence::Backward(float time) {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (_killed) return true;
        SequenceEntry& entry = *it;
        if (!entry.kind) {
            if (time <= entry.start + kTimeEpsilon) entry.shown = SequenceEntry::kAtStart;
            continue;
        }
        // A child that never started has written nothing, so there is nothing to take back.
        if (!entry.started) continue;
        const float childTime = ChildTime(entry, time);
        if (childTime != entry.shown && !ShowChild(entry, childTime)) return false;
    }
    return true;
}

bool Sequence::Rewind() {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        SequenceEntry& entry = *it;
        if (entry.kind && entry.started && entry.shown != SequenceEntry::kAtStart) {
            if (!ShowChild(entry, SequenceEntry::kAtStart)) return false;
        }
        // kAtStart (-1) differs from child time 0, so the next Forward shows the child again even
        // at its first instant. `started` stays set, which keeps the start value read in the first
        // cycle.
        entry.shown = SequenceEntry::kAtStart;
    }
    return true;
}

bool Sequence::ShowChild(SequenceEntry& entry, float childTime) {
    TweenRecord& child = entry.record;
    void* subject = _resolver->Resolve(child.targetKind, child.target);
    // A null subject is normal for a child without a target; for any other kind the target is
    // gone.
    if (!subject && child.targetKind != TargetKind::None) return false;
    if (!entry.started) {
        entry.started = true;
        entry.kind->start(child, subject, entry.getter);
    }
    if (childTime == SequenceEntry::kAtStart) {
        child.SetCycle(0);
        child.position = 0;
    } else if (childTime >= entry.span || child.duration <= 0) {
        // At 1.5 s, a 0.5 s child with 3 loops must show cycle 2 at position 0.5; the division
        // below would give cycle 3, which it does not have. Zero durations also end here, before
        // that division.
        child.SetCycle(std::max<std::int32_t>(0, child.loops - 1));
        child.position = child.duration;
    } else {
        // For the same child, 1.2 s gives floor(2.4) = cycle 2 at position 0.2.
        child.SetCycle(static_cast<std::int32_t>(std::floor(childTime / child.duration)));
        child.position = childTime - static_cast<float>(child.loop) * child.duration;
    }
    const bool atEnd = childTime != SequenceEntry::kAtStart && childTime >= entry.span;
    const float progress = atEnd ? child.FinalProgress() : child.CycleProgress();
    entry.shown = childTime;
    return child.apply(child, subject, Evaluate(child.ease, progress));
}

// Resets all but the resolver, so the object can take a new timeline.
void Sequence::Clear() {
    _entries.clear();
    _length = 0;
    _lastStart = 0;
    _time = 0;
    _cycle = 0;
    _begun = false;
    _killed = false;
    _busy = false;
}

}  // namespace engine
