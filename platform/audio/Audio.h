#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace engine {

// The process-wide mixer and the device it plays on. Until the app sets a real device the silent one runs,
// so headless runs and tests play clips out in game time.
class Audio {
public:
    static Mixer& GetMixer();
    // A null device puts the silent one back (tests, or before the app shuts SDL down).
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    // The frame loop calls this once per frame with the frame's delta time.
    static void Update(double deltaSeconds);
    // Rest and wake the device (the page suspends its audio while it is hidden).
    static void SetSuspended(bool suspended);
    static bool IsRunning();
};

}  // namespace engine
