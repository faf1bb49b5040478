#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipField.h"
#include "platform/audio/VoiceId.h"
#include "platform/engine/Component.h"

namespace engine {

// Plays one clip at a time through the process-wide mixer. Changes to loop and volume while playing take
// effect from the next frame; destroying the source stops its sound.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("loop", loop);
        v("volume", volume);
    }

    // Starts the clip from its beginning, cutting off what this source was playing.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip that is playing; 0 when nothing plays.
    double time() const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    VoiceId _voice;
    bool _playingLoop = false;
    float _playingVolume = 1.0f;
};

}  // namespace engine
