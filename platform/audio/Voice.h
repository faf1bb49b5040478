#pragma once

#include <memory>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceId.h"

namespace engine {

// One clip being played: its read position (in clip frames, fractional), loop flag and volume.
class Voice {
public:
    Voice(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop, float volume);

    VoiceId Id() const { return _id; }
    bool IsFinished() const { return _finished; }
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    bool Loop() const { return _loop; }
    float Volume() const { return _volume; }
    double Position() const { return _position / _clip->SampleRate(); }
    void SetLoop(bool loop) { _loop = loop; }
    void SetVolume(float volume);

    // Adds this voice into interleaved stereo frames at the given output rate, resampling linearly.
    void MixInto(std::span<float> stereo, int outputRate);
    void Advance(double seconds);

private:
    void WrapOrFinish();

    VoiceId _id;
    std::shared_ptr<const AudioClip> _clip;
    bool _loop;
    float _volume = 1.0f;
    double _position = 0.0;
    bool _finished = false;
};

}  // namespace engine
