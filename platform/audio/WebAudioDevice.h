#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/GraphVoices.h"
#include "platform/audio/Mixer.h"

namespace engine {

// Sounds the mixer's voices on the page's own audio graph: each clip is copied once into an AudioBuffer,
// each voice is a buffer source through a gain node of its own. The mixer keeps the voices' places in
// game time, as the silent device does, so what the game reads (playing, position) is the same on every
// platform. Browsers keep a new context suspended until the player touches the page: the first touch,
// click or key resumes it, and voices started before that begin then, where they have got to. A hidden
// page suspends the context and a shown one resumes it.
class WebAudioDevice : public AudioDevice, GraphVoices::Graph {
public:
    // Opens the context, or logs why it could not and gives null.
    static std::unique_ptr<WebAudioDevice> Open(Mixer& mixer);
    ~WebAudioDevice() override;

    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    void Update(double deltaSeconds) override;
    void SetSuspended(bool suspended) override;
    bool IsRunning() const override;

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        int key = 0;
    };

    explicit WebAudioDevice(Mixer& mixer) : _mixer(mixer) {}
    void Start(const VoiceView& voice) override;
    void Change(VoiceId id, bool loop, float volume) override;
    void Stop(VoiceId id) override;
    // The page's buffer for the clip, made on its first play; 0 when the page could not make one.
    int BufferFor(const std::shared_ptr<const AudioClip>& clip);

    Mixer& _mixer;
    GraphVoices _voices;
    std::vector<VoiceView> _playing;
    std::unordered_map<const AudioClip*, Buffer> _buffers;
    int _nextBufferKey = 1;
};

}  // namespace engine
