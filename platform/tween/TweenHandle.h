#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/PoolId.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace engine {

// Weak, generational reference to a tween: reads dead once the tween has completed, been killed or lost
// its target, and never reaches a later tween that reuses its index. The setters return the handle so
// options chain; ease, delay, loops and speed apply only before the tween first advances.
class TweenHandle {
public:
    constexpr TweenHandle() = default;
    constexpr explicit TweenHandle(PoolId id) : _id(id) {}

    bool IsActive() const;
    // Stops the tween where it is; its completion does not run.
    void Kill() const;
    // Sends the tween to its end value at once and runs its completion.
    void Complete() const;

    TweenHandle WithEase(Ease ease) const;
    // The tween reads its start value when the delay ends.
    TweenHandle WithDelay(float seconds) const;
    // A negative count loops endlessly.
    TweenHandle Repeat(int count, LoopType type = LoopType::Restart) const;
    // The duration given at creation becomes a speed in units (degrees for rotations) per second; the
    // duration is distance / speed, taken when the tween starts.
    TweenHandle SpeedBased(bool speedBased = true) const;
    TweenHandle WithId(std::string_view id) const;
    TweenHandle OnComplete(std::function<void()> callback) const;

    PoolId id() const { return _id; }
    bool operator==(const TweenHandle&) const = default;

private:
    PoolId _id;  // generation 0: no tween
};

}  // namespace engine
