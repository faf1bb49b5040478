#pragma once

#include <span>
#include <vector>

#include "platform/haptics/HapticPulse.h"

namespace engine {

// A pattern as navigator.vibrate takes it: milliseconds on, off, on... from the pattern's start. The
// browser's vibrator has one strength, so pulses too weak to feel (intensity under kFeltIntensity) are
// rests; pulses that overlap are joined.
std::vector<int> VibrationPattern(std::span<const HapticPulse> pulses);

inline constexpr float kFeltIntensity = 0.05f;

}  // namespace engine
