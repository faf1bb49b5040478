#pragma once

#include "platform/haptics/HapticBackend.h"

namespace engine {

// Vibrations through navigator.vibrate where the browser has it (most Android browsers); elsewhere, or
// when the browser refuses (no gesture yet, vibration turned off), every request does nothing, silently.
class WebHapticBackend : public HapticBackend {
public:
    void PlayPattern(HapticPreset preset, std::span<const HapticPulse> pulses) override;
    void PlayConstant(float intensity, float sharpness, float duration) override;
    void Stop() override;
};

}  // namespace engine
