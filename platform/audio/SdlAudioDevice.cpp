/*
 * Opens SDL's output and lets its thread call Pull for each buffer. The callback holds a plain
 * pointer to the mixer, so the mixer must outlive the device. Each successful start of the audio
 * subsystem is paired with one quit, either on the failure path in Open or in the destructor.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <span>
#include <string>

#include "platform/engine/Debug.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogError(std::string("Audio is off: SDL audio could not start (") + SDL_GetError() + ").");
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kDefaultSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioDevice::Pull;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what we ask; SDL converts anything else for us.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Debug::LogError(std::string("Audio is off: no output device could be opened (") + SDL_GetError() +
                        ").");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so the mixer learns the real rate before the first callback can
    // ask for samples.
    mixer.SetSampleRate(obtained.freq);
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device, obtained.freq));
}

SdlAudioDevice::SdlAudioDevice(SDL_AudioDeviceID device, int sampleRate)
    : _device(device), _sampleRate(sampleRate) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for a running callback, so the mixer is not touched afterwards.
    SDL_CloseAudioDevice(_device);
    // The subsystem goes only after the device that runs on it is closed.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL counts the buffer in bytes: 1024 stereo float frames arrive as 8192 bytes and become a span
// of 2048 floats.
void SdlAudioDevice::Pull(void* mixer, Uint8* stream, int bytes) {
    const std::span<float> frames(reinterpret_cast<float*>(stream),
                                  static_cast<std::size_t>(bytes) / sizeof(float));
    static_cast<Mixer*>(mixer)->Mix(frames);
}

}  // namespace engine
