#pragma once

#include <string>

#include "platform/haptics/HapticPreset.h"

namespace engine {

enum class HapticEventKind { Preset, Constant, Stop };

// One request that reached a haptic backend, as the recording backend keeps it.
struct HapticEvent {
    HapticEventKind kind = HapticEventKind::Stop;
    HapticPreset preset = HapticPreset::Selection;  // for Preset
    float intensity = 0.0f;                         // for Constant, like the two below
    float sharpness = 0.0f;
    float duration = 0.0f;

    // One line for dumps: "preset Success", "constant intensity 1 sharpness 0.5 duration 0.2", "stop".
    std::string Describe() const;

    friend bool operator==(const HapticEvent&, const HapticEvent&) = default;
};

}  // namespace engine
