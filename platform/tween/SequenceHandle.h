#pragma once

#include <functional>

#include "platform/tween/TweenHandle.h"

namespace engine {

// A tween that plays other tweens and callbacks on one timeline. Build it in the frame it was made;
// a tween placed in it belongs to it from then on, and its own handle reads dead.
class SequenceHandle : public TweenHandle {
public:
    constexpr SequenceHandle() = default;
    constexpr explicit SequenceHandle(TweenHandle handle) : TweenHandle(handle) {}

    // After everything placed so far.
    SequenceHandle Append(TweenHandle tween) const;
    // At the same time as the last tween or callback placed.
    SequenceHandle Join(TweenHandle tween) const;
    SequenceHandle Insert(float at, TweenHandle tween) const;
    SequenceHandle AppendWait(float seconds) const;
    SequenceHandle AppendCall(std::function<void()> callback) const;
    // At `at` seconds into the timeline, which it lengthens when it lies past the end.
    SequenceHandle InsertCall(float at, std::function<void()> callback) const;
};

}  // namespace engine
