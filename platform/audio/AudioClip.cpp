/*
 * Checks the raw samples before a clip exists, so the frame arithmetic in the accessors can rely
 * on one or two channels, a positive rate and at least one whole frame.
 */
#include "platform/audio/AudioClip.h"

#include "platform/engine/Debug.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                        std::vector<float> samples) {
    if (channels != 1 && channels != 2) {
        Debug::LogError("AudioClip '" + name + "': " + std::to_string(channels) +
                        " channels given; a clip is mono or stereo.");
        return nullptr;
    }
    if (sampleRate <= 0) {
        Debug::LogError("AudioClip '" + name + "': sample rate must be positive, got " +
                        std::to_string(sampleRate) + ".");
        return nullptr;
    }
    // The channel check above has to come first, since this divides by the count. Seven stereo
    // samples are refused, while six make three frames.
    if (samples.empty() || samples.size() % static_cast<std::size_t>(channels) != 0) {
        Debug::LogError("AudioClip '" + name + "': " + std::to_string(samples.size()) +
                        " samples do not make whole frames of " + std::to_string(channels) + " channels.");
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {}

}  // namespace engine
