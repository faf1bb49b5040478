#pragma once

#include <SDL2/SDL_audio.h>

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace engine {

// Plays the mixer on SDL's default output. SDL's audio thread pulls float stereo frames straight from the
// mixer, whose own lock guards the voices; the frame loop has nothing to do.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kBufferFrames = 1024;

    // Opens the default output, or logs why it could not and gives null.
    static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer);
    ~SdlAudioDevice() override;

    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Update(double) override {}
    int SampleRate() const { return _sampleRate; }

private:
    SdlAudioDevice(SDL_AudioDeviceID device, int sampleRate);
    static void Pull(void* mixer, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device;
    int _sampleRate;
};

}  // namespace engine
