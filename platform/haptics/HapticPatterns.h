#pragma once

#include <span>

#include "platform/haptics/HapticPreset.h"
#include "platform/haptics/HapticPulse.h"

namespace engine {

// The waveform of each preset: pulses in time order that never overlap.
class HapticPatterns {
public:
    static std::span<const HapticPulse> For(HapticPreset preset);
};

}  // namespace engine
