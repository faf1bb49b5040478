/*
 * Turns each request into one event at the end of a single list, which grows until Clear empties
 * it.
 */
#include "platform/haptics/RecordingHapticBackend.h"

namespace engine {

// The pulses are not kept: the event names the preset, and its other fields take their defaults.
void RecordingHapticBackend::PlayPattern(HapticPreset preset, std::span<const HapticPulse>) {
    _events.push_back({.kind = HapticEventKind::Preset, .preset = preset});
}

void RecordingHapticBackend::PlayConstant(float intensity, float sharpness, float duration) {
    _events.push_back({.kind = HapticEventKind::Constant,
                       .intensity = intensity,
                       .sharpness = sharpness,
                       .duration = duration});
}

void RecordingHapticBackend::Stop() {
    _events.push_back({.kind = HapticEventKind::Stop});
}

}  // namespace engine
