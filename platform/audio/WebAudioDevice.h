#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace engine {

// Plays the mixer through the page's WebAudio context. The context's processing callback runs on the
// page's one thread between frames and pulls float stereo frames from the mixer, whose voices follow the
// same pool rules as on the desktop; the clips were decoded once when they loaded. Browsers keep a new
// context suspended until the player touches the page: the first touch, click or key resumes it, and
// until then (or whenever the context is suspended) voices move on in game time, so nothing waits.
class WebAudioDevice : public AudioDevice {
public:
    static constexpr int kBufferFrames = 1024;

    // Opens the context, or logs why it could not and gives null.
    static std::unique_ptr<WebAudioDevice> Open(Mixer& mixer);
    ~WebAudioDevice() override;

    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    void Update(double deltaSeconds) override;
    // The context asks for `frames` frames: mixes them and gives where they are.
    const float* Pull(int frames);

private:
    explicit WebAudioDevice(Mixer& mixer) : _mixer(mixer) {}

    Mixer& _mixer;
    std::vector<float> _frames;
};

}  // namespace engine
