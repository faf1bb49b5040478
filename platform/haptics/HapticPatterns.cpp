/*
 * Holds the fixed pulse tables and picks the one for a preset. The tables are constants with
 * static storage, so the returned spans stay valid for the whole run and callers need not copy
 * them.
 */
#include "platform/haptics/HapticPatterns.h"

#include <array>

namespace engine {
namespace {

// Impacts are one pulse whose weight grows from light to heavy; rigid is crisp, soft is dull and long.
constexpr std::array kSelection = {HapticPulse{0.0f, 0.35f, 0.9f, 0.010f}};
// Values are time, intensity, sharpness and duration: this one starts at once and lasts 0.015 s.
constexpr std::array kLightImpact = {HapticPulse{0.0f, 0.45f, 0.6f, 0.015f}};
constexpr std::array kMediumImpact = {HapticPulse{0.0f, 0.7f, 0.5f, 0.025f}};
constexpr std::array kHeavyImpact = {HapticPulse{0.0f, 1.0f, 0.4f, 0.035f}};
constexpr std::array kRigidImpact = {HapticPulse{0.0f, 0.8f, 1.0f, 0.015f}};
constexpr std::array kSoftImpact = {HapticPulse{0.0f, 0.6f, 0.1f, 0.050f}};
// Notifications are short phrases: success rises, warning falls, failure knocks three times.
constexpr std::array kSuccess = {HapticPulse{0.0f, 0.5f, 0.6f, 0.020f},
                                 HapticPulse{0.10f, 1.0f, 0.8f, 0.030f}};
constexpr std::array kWarning = {HapticPulse{0.0f, 1.0f, 0.6f, 0.030f},
                                 HapticPulse{0.15f, 0.55f, 0.4f, 0.030f}};
// Each pulse must start after the previous one ends: the second ends at 0.10 + 0.03 = 0.13 s, the
// third starts at 0.22 s and the phrase ends at 0.28 s.
constexpr std::array kFailure = {HapticPulse{0.0f, 0.8f, 0.5f, 0.030f},
                                 HapticPulse{0.10f, 0.8f, 0.5f, 0.030f},
                                 HapticPulse{0.22f, 1.0f, 0.3f, 0.060f}};

}  // namespace

std::span<const HapticPulse> HapticPatterns::For(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return kSelection;
        case HapticPreset::Success:
            return kSuccess;
        case HapticPreset::Warning:
            return kWarning;
        case HapticPreset::Failure:
            return kFailure;
        case HapticPreset::LightImpact:
            return kLightImpact;
        case HapticPreset::MediumImpact:
            return kMediumImpact;
        case HapticPreset::HeavyImpact:
            return kHeavyImpact;
        case HapticPreset::RigidImpact:
            return kRigidImpact;
        case HapticPreset::SoftImpact:
            return kSoftImpact;
    }
    // Reached only by a value outside the enumerators, which gets an empty pattern.
    return {};
}

}  // namespace engine
