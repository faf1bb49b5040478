#pragma once

#include <SDL2/SDL_haptic.h>

#include "platform/haptics/HapticBackend.h"
#include "platform/haptics/PulseSchedule.h"

namespace engine {

// Plays vibrations as rumble on the first SDL haptic device that has it (a phone's vibrator, a gamepad).
// Rumble has one strength, so a pulse plays at its intensity and its sharpness is lost. With no such device
// every request does nothing.
class SdlHapticBackend : public HapticBackend {
public:
    SdlHapticBackend();
    ~SdlHapticBackend() override;

    SdlHapticBackend(const SdlHapticBackend&) = delete;
    SdlHapticBackend& operator=(const SdlHapticBackend&) = delete;

    bool HasDevice() const { return _haptic != nullptr; }

    void PlayPattern(HapticPreset preset, std::span<const HapticPulse> pulses) override;
    void PlayConstant(float intensity, float sharpness, float duration) override;
    void Stop() override;
    void Update(float deltaSeconds) override;

private:
    void Rumble(float intensity, float duration);
    void PlayDue(float deltaSeconds);

    SDL_Haptic* _haptic = nullptr;
    PulseSchedule _schedule;
};

}  // namespace engine
