#include "platform/haptics/VibrationPattern.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int Milliseconds(float seconds) { return static_cast<int>(std::lround(std::max(seconds, 0.0f) * 1000.0f)); }

}  // namespace

std::vector<int> VibrationPattern(std::span<const HapticPulse> pulses) {
    std::vector<HapticPulse> felt;
    for (const HapticPulse& pulse : pulses) {
        if (pulse.intensity >= kFeltIntensity && pulse.duration > 0) felt.push_back(pulse);
    }
    std::stable_sort(felt.begin(), felt.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::vector<int> pattern;
    int end = 0;  // where the last buzz stops, in ms
    for (const HapticPulse& pulse : felt) {
        const int start = Milliseconds(pulse.time), stop = Milliseconds(pulse.time + pulse.duration);
        if (!pattern.empty() && start <= end) {
            // Overlaps the buzz before: that buzz lasts longer.
            if (stop > end) pattern.back() += stop - end;
            end = std::max(end, stop);
            continue;
        }
        if (pattern.empty()) {
            // A pattern begins with a buzz; a late first pulse begins with an empty one.
            if (start > 0) pattern.insert(pattern.end(), {0, start});
        } else {
            pattern.push_back(start - end);
        }
        pattern.push_back(stop - start);
        end = stop;
    }
    return pattern;
}

}  // namespace engine
