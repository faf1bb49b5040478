#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace engine {

// Weak, generational reference to a tween: reads dead once the tween has completed, been killed or lost
// its target, and never reaches a later tween that reuses the slot. The setters return the handle so
// options chain; ease, delay, loops and speed apply only before the tween first advances.
class TweenHandle {
public:
    constexpr TweenHandle() = default;
    constexpr TweenHandle(std::uint32_t slot, std::uint32_t generation)
        : _slot(slot), _generation(generation) {}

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

    std::uint32_t slot() const { return _slot; }
    std::uint32_t generation() const { return _generation; }
    bool operator==(const TweenHandle&) const = default;

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;  // 0: no tween
};

}  // namespace engine
