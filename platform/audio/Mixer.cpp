/*
 * Keeps the list of playing voices and moves them on either by rendering samples or by plain time.
 * The public calls that touch the list lock the mutex first, while Find, MixLocked and
 * RemoveFinished expect it to be held already. Voices leave the list through Stop, StopAll or the
 * sweep for finished ones after each Mix or Advance, so being in the list is what counts as
 * playing.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Enough for the s16 path at common device buffer sizes without growing on the audio thread.
constexpr std::size_t kScratchReserve = 8192;
}  // namespace

// Rates below 1 are raised to 1, so the rate handed to voices is never zero or negative.
Mixer::Mixer(int sampleRate) : _sampleRate(std::max(sampleRate, 1)) {
    _scratch.reserve(kScratchReserve);
}

int Mixer::SampleRate() const {
    std::lock_guard lock(_mutex);
    return _sampleRate;
}

void Mixer::SetSampleRate(int sampleRate) {
    std::lock_guard lock(_mutex);
    _sampleRate = std::max(sampleRate, 1);
}

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip) {
        return {};
    }
    std::lock_guard lock(_mutex);
    // Numbered under the lock, so two threads cannot be given the same id.
    const VoiceId id{_nextId++};
    _voices.emplace_back(id, std::move(clip), loop, volume);
    return id;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_voices, [id](const Voice& voice) { return voice.Id() == id; });
}

void Mixer::StopAll() {
    std::lock_guard lock(_mutex);
    _voices.clear();
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(_mutex);
    return Find(id) != nullptr;
}

double Mixer::Position(VoiceId id) const {
    std::lock_guard lock(_mutex);
    const Voice* voice = Find(id);
    return voice ? voice->Position() : 0.0;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id)) {
        voice->SetVolume(volume);
    }
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id)) {
        voice->SetLoop(loop);
    }
}

std::size_t Mixer::PlayingCount() const {
    std::lock_guard lock(_mutex);
    return _voices.size();
}

void Mixer::Voices(std::vector<VoiceView>& out) const {
    std::lock_guard lock(_mutex);
    out.clear();
    for (const Voice& voice : _voices) {
        out.push_back({voice.Id(), voice.Clip(), voice.Loop(), voice.Volume(), voice.Position()});
    }
}

void Mixer::Mix(std::span<float> stereo) {
    std::lock_guard lock(_mutex);
    MixLocked(stereo);
}

void Mixer::Mix(std::span<std::int16_t> stereo) {
    std::lock_guard lock(_mutex);
    _scratch.resize(stereo.size());
    MixLocked(_scratch);
    // Samples are already within -1..1, so the product fits 16 bits: 1.0 gives 32767, -1.0 gives
    // -32767 and 0.5 gives 16384.
    std::transform(_scratch.begin(), _scratch.end(), stereo.begin(),
                   [](float sample) { return static_cast<std::int16_t>(std::lround(sample * 32767.0f)); });
}

void Mixer::Advance(double seconds) {
    std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        voice.Advance(seconds);
    }
    RemoveFinished();
}

// The pointer is good only until the list changes, so callers use it under the same lock.
Voice* Mixer::Find(VoiceId id) {
    const auto found =
        std::find_if(_voices.begin(), _voices.end(), [id](const Voice& voice) { return voice.Id() == id; });
    return found == _voices.end() ? nullptr : &*found;
}

const Voice* Mixer::Find(VoiceId id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

void Mixer::MixLocked(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    for (Voice& voice : _voices) {
        voice.MixInto(stereo, _sampleRate);
    }
    // Limiting the finished sum rather than each voice lets opposite samples cancel: 0.8 + 0.7 -
    // 0.6 stays 0.9, while 0.8 + 0.7 becomes 1.
    for (float& sample : stereo) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    RemoveFinished();
}

void Mixer::RemoveFinished() {
    std::erase_if(_voices, [](const Voice& voice) { return voice.IsFinished(); });
}

}  // namespace engine
