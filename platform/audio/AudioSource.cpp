/*
 * Ties each source to at most one mixer voice, held by id. Play replaces that voice and notes the
 * loop and volume it was started with. OnUpdate compares those notes with the public fields and
 * passes differences on, while Stop and OnDestroy end the voice.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace engine {

void AudioSource::Play() {
    if (!isEnabledInHierarchy()) {
        Debug::LogWarning("Cannot play the disabled audio source on \"" + sceneObject().Path() + "\".");
        return;
    }
    if (!clip) {
        Debug::LogWarning("The audio source on \"" + sceneObject().Path() + "\" has no clip to play.");
        return;
    }
    Mixer& mixer = Audio::GetMixer();
    // Before the first Play the id is 0, which matches no voice because the mixer numbers from 1.
    mixer.Stop(_voice);
    _voice = mixer.Play(clip, loop, volume);
    _playingLoop = loop;
    _playingVolume = volume;
}

void AudioSource::Stop() {
    Audio::GetMixer().Stop(_voice);
    _voice = {};
}

bool AudioSource::isPlaying() const {
    // The id stays set after a clip plays out, so the mixer must be asked too.
    return _voice && Audio::GetMixer().IsPlaying(_voice);
}

double AudioSource::time() const {
    return _voice ? Audio::GetMixer().Position(_voice) : 0.0;
}

void AudioSource::OnCreate() {
    // Sources only sound if the device moves on every frame.
    if (Engine* running = Engine::Current()) {
        running->Service<AudioService>();
    }
}

void AudioSource::OnUpdate() {
    if (!_voice || (loop == _playingLoop && volume == _playingVolume)) {
        return;
    }
    Mixer& mixer = Audio::GetMixer();
    mixer.SetLoop(_voice, loop);
    mixer.SetVolume(_voice, volume);
    _playingLoop = loop;
    _playingVolume = volume;
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
