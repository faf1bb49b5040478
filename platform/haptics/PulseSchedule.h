#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/haptics/HapticPulse.h"

namespace engine {

// Hands out a pattern's pulses as their times come, for devices that can play only one buzz at a time.
class PulseSchedule {
public:
    // Replaces whatever was still pending; the pattern's clock starts at 0.
    void Start(std::span<const HapticPulse> pulses);
    void Clear();
    bool IsEmpty() const { return _next == _pulses.size(); }
    // Moves the clock on and gives the pulses that fell due, in time order. Advance(0) right after Start
    // gives the pulses at time 0.
    std::span<const HapticPulse> Advance(float seconds);

private:
    std::vector<HapticPulse> _pulses;
    std::size_t _next = 0;
    float _clock = 0.0f;
};

}  // namespace engine
