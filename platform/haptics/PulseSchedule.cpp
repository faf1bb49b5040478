/*
 * Keeps a time-sorted copy of the pulses, a clock and the index of the next pulse; Advance moves
 * that index past the pulses whose time has come.
 */
#include "platform/haptics/PulseSchedule.h"

#include <algorithm>

namespace engine {

void PulseSchedule::Start(std::span<const HapticPulse> pulses) {
    _pulses.assign(pulses.begin(), pulses.end());
    std::stable_sort(_pulses.begin(), _pulses.end(),
                     [](const HapticPulse& a, const HapticPulse& b) { return a.time < b.time; });
    _next = 0;
    _clock = 0.0f;
}

void PulseSchedule::Clear() {
    _pulses.clear();
    _next = 0;
}

std::span<const HapticPulse> PulseSchedule::Advance(float seconds) {
    _clock += std::max(seconds, 0.0f);
    const std::size_t first = _next;
    while (_next < _pulses.size() && _pulses[_next].time <= _clock) {
        ++_next;
    }
    // The span points into _pulses, so it holds only until the next Start or Clear.
    return std::span<const HapticPulse>(_pulses).subspan(first, _next - first);
}

}  // namespace engine
