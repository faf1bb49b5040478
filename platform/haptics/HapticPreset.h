/*
 * Names the haptic presets and lists them in an array, so code can loop over them.
 */
#pragma once

#include <array>
#include <string_view>

namespace engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// The list is kept by hand: a new enumerator must be added here and to the switch in
// HapticPatterns::For.
inline constexpr std::array kAllHapticPresets = {
    HapticPreset::Selection,   HapticPreset::Success,     HapticPreset::Warning,
    HapticPreset::Failure,     HapticPreset::LightImpact, HapticPreset::MediumImpact,
    HapticPreset::HeavyImpact, HapticPreset::RigidImpact, HapticPreset::SoftImpact,
};

// The enumerator's own name, e.g. "LightImpact".
std::string_view HapticPresetName(HapticPreset preset);

}  // namespace engine
