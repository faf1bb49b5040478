#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as float samples in -1..1, interleaved per frame.
// Clips are shared read-only between the game and the audio thread, so they are only handed out as
// shared_ptr<const AudioClip>.
class AudioClip {
public:
    // Makes a clip from code; channels is 1 (mono) or 2 (stereo). Bad arguments log an error and give null.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }
    // Every sample, interleaved per frame.
    std::span<const float> Samples() const { return _samples; }
    float Sample(std::size_t frame, int channel) const {
        return _samples[frame * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(channel)];
    }

private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<float> _samples;
};

}  // namespace engine
