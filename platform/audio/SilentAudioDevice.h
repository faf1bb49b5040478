#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace engine {

// The headless device: no sound, but voices move on by game time so clips still play out and end.
class SilentAudioDevice : public AudioDevice {
public:
    explicit SilentAudioDevice(Mixer& mixer) : _mixer(mixer) {}

    void Update(double deltaSeconds) override;

private:
    Mixer& _mixer;
};

}  // namespace engine
