#pragma once

#include <memory>
#include <span>

#include "platform/haptics/HapticBackend.h"
#include "platform/haptics/HapticEvent.h"
#include "platform/haptics/HapticPreset.h"

namespace engine {

// The haptics the game calls. Until the app sets a device backend, requests are recorded, so headless runs
// and tests can read what would have vibrated. Main thread only.
class Haptics {
public:
    // A null backend puts a fresh recording backend back.
    static void SetBackend(std::unique_ptr<HapticBackend> backend);

    static void PlayPreset(HapticPreset preset);
    // Intensity and sharpness are clamped to 0..1; a duration that is not positive is refused with a warning.
    static void PlayConstant(float intensity, float sharpness, float duration);
    static void Stop();
    // The frame loop calls this once per frame with the frame's delta time.
    static void Update(double deltaSeconds);

    // What the recording backend kept; empty while a device backend plays.
    static std::span<const HapticEvent> Recorded();
    static void ClearRecorded();
};

}  // namespace engine
