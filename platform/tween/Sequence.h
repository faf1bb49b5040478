#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tween/SequenceEntry.h"
#include "platform/tween/TargetResolver.h"

namespace engine {

// The timeline of a sequence: child tweens and callbacks at fixed times. The sequence's own record
// advances like any tween and shows the timeline at its eased time. Children read their start values
// when the timeline first reaches them; a restart cycle rewinds them to those values, last child first,
// so the earliest child's start value is what shows.
class Sequence {
public:
    struct Payload {
        Sequence* sequence;
    };
    static const TweenKind kind;

    explicit Sequence(const TargetResolver& resolver) : _resolver(&resolver) {}

    // `child` has not started; its delay becomes an offset on the timeline.
    void Add(const TweenRecord& child, const TweenKind& childKind, ErasedFunction getter,
             std::function<void()> onComplete, float at);
    void AddInterval(float seconds);
    void AddCallback(std::function<void()> callback, float at);
    float length() const { return _length; }
    float lastStart() const { return _lastStart; }
    const std::vector<SequenceEntry>& entries() const { return _entries; }

    // Shows the timeline at `time` within cycle `cycle`, firing what it passes on the way forward.
    // False when a child's target has gone.
    bool Goto(float time, std::int32_t cycle, LoopType loopType);
    // Killed while its callbacks run: playback stops at once.
    void MarkKilled() { _killed = true; }
    bool busy() const { return _busy; }
    void Clear();

private:
    bool Forward(float time);
    bool Backward(float time);
    bool Rewind();
    bool ShowChild(SequenceEntry& entry, float childTime);

    const TargetResolver* _resolver;
    std::vector<SequenceEntry> _entries;
    float _length = 0;
    float _lastStart = 0;
    float _time = 0;
    std::int32_t _cycle = 0;
    bool _begun = false;
    bool _killed = false;
    bool _busy = false;
};

}  // namespace engine
