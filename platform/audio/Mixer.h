#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"
#include "platform/audio/VoiceId.h"

namespace engine {

// One playing voice as a device that sounds voices itself sees it.
struct VoiceView {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    double position = 0.0;  // seconds into the clip
};

// Mixes the playing voices into stereo output. Every method locks, because the game changes voices on the
// main thread while an audio device pulls samples on its own thread.
class Mixer {
public:
    static constexpr int kDefaultSampleRate = 48000;

    explicit Mixer(int sampleRate = kDefaultSampleRate);

    int SampleRate() const;
    // The device calls this with the rate it really opened; voices keep their place in their clips.
    void SetSampleRate(int sampleRate);

    // Gives an empty id for a null clip. Volume is clamped to 0..1.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume);
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    // Seconds into the voice's clip (wrapped for loops); 0 for a voice that is not playing.
    double Position(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);
    void SetLoop(VoiceId id, bool loop);
    std::size_t PlayingCount() const;
    // The playing voices, oldest first, into `out` (its storage is reused from call to call).
    void Voices(std::vector<VoiceView>& out) const;

    // Overwrite interleaved left/right frames with the mix, clipped to full scale; voices move on.
    void Mix(std::span<float> stereo);
    void Mix(std::span<std::int16_t> stereo);
    // Moves every voice on without producing sound, for devices that play nothing.
    void Advance(double seconds);

private:
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void MixLocked(std::span<float> stereo);
    void RemoveFinished();

    mutable std::mutex _mutex;
    int _sampleRate;
    std::uint64_t _nextId = 1;
    std::vector<Voice> _voices;
    std::vector<float> _scratch;
};

}  // namespace engine
