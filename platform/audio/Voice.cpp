/*
 * Steps a fractional read position through the clip, either while mixing or by time alone.
 * WrapOrFinish runs after each step, so an unfinished voice's position stays below the frame count
 * and MixInto can index with it.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace engine {

Voice::Voice(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop, float volume)
    : _id(id), _clip(std::move(clip)), _loop(loop) {
    SetVolume(volume);
}

void Voice::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void Voice::MixInto(std::span<float> stereo, int outputRate) {
    const AudioClip& clip = *_clip;
    const std::size_t frames = clip.FrameCount();
    // A 24000 Hz clip on a 48000 Hz output moves 0.5 frames per output frame.
    const double step = static_cast<double>(clip.SampleRate()) / outputRate;
    // Mono gives 0 here, so both sides read the same channel.
    const int right = clip.Channels() - 1;
    for (std::size_t out = 0; out + 1 < stereo.size() && !_finished; out += 2) {
        const auto frame = static_cast<std::size_t>(_position);
        const auto fraction = static_cast<float>(_position - static_cast<double>(frame));
        // The last frame blends into the first one only when the clip wraps around.
        const std::size_t next = frame + 1 < frames ? frame + 1 : (_loop ? 0 : frame);
        const float left = std::lerp(clip.Sample(frame, 0), clip.Sample(next, 0), fraction);
        const float rightValue = std::lerp(clip.Sample(frame, right), clip.Sample(next, right), fraction);
        stereo[out] += left * _volume;
        stereo[out + 1] += rightValue * _volume;
        _position += step;
        WrapOrFinish();
    }
}

void Voice::Advance(double seconds) {
    _position += seconds * _clip->SampleRate();
    WrapOrFinish();
}

void Voice::WrapOrFinish() {
    const auto frames = static_cast<double>(_clip->FrameCount());
    if (_position < frames) {
        return;
    }
    if (_loop) {
        // fmod keeps the overshoot, so loops stay in time: position 10.5 in a 10-frame clip
        // becomes 0.5, even after several laps.
        _position = std::fmod(_position, frames);
    } else {
        _finished = true;
    }
}

}  // namespace engine
