/*
 * Plays one-shot and looping sounds on a shared list of audio sources, held as handles. Both kinds
 * of playback get their source from GetAudioSource, which reuses an idle one or adds a new one to
 * the list. Because added sources join that list, StopAllAudioSource reaches them too, whether a
 * mute or a loaded level calls for it.
 */
#include "game/feedback/SoundController.h"

#include <utility>

#include "game/core/GameController.h"
#include "game/levels/LevelController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"

namespace game {

void SoundController::OnCreate() {
    Singleton::OnCreate();
    // The scene decides the starting pool by placing sources under the controller.
    AudioSources.clear();
    for (engine::AudioSource* source : sceneObject().FindAllInChildren<engine::AudioSource>()) {
        AudioSources.emplace_back(source);
    }
}

void SoundController::OnStart() {
    if (LevelController* levels = LevelController::Instance()) {
        levels->onLevelLoaded.AddListener(this, &SoundController::StopAllAudioSource);
    }
    _gameController = GameController::Request();
    // The player record can only switch mute on here; when it says false, a mute already set
    // through Fields stays.
    if (const GameController* game = _gameController.Get(); game && game->GetGameData().audioMuted) {
        mute = true;
        StopAllAudioSource();
    }
}

void SoundController::PlayAudio(std::shared_ptr<const engine::AudioClip> clip, float setDelay, float volume) {
    if (mute) return;
    // The routine outlives this call, so it takes the clip by value and shares its ownership
    // through the delay.
    RunRoutine(PlayAudioRoutine(std::move(clip), setDelay, volume));
}

engine::AudioSource* SoundController::PlayLoopAudio(std::shared_ptr<const engine::AudioClip> clip,
                                                    float /*setDelay*/, float volume) {
    engine::AudioSource& source = GetAudioSource();
    source.clip = std::move(clip);
    source.loop = true;
    source.volume = volume;
    source.Play();
    return &source;
}

void SoundController::MuteAudio() {
    mute = !mute;
    if (GameController* game = _gameController.Get()) game->GetGameData().audioMuted = mute;
    // Unmuting restarts nothing: loops stopped by the mute stay silent until they are played
    // again.
    if (mute) StopAllAudioSource();
}

void SoundController::StopAllAudioSource() {
    for (const auto& handle : AudioSources) {
        if (engine::AudioSource* source = handle.Get()) source->Stop();
    }
}

// With sources that are idle, playing and idle, the third is returned. Handles whose source is
// gone are passed over. The reference is to the component itself, so it stays valid when the list
// of handles grows.
engine::AudioSource& SoundController::GetAudioSource() {
    engine::AudioSource* candidate = nullptr;
    // The walk goes on past the first idle source, so the last idle one is handed out.
    for (const auto& handle : AudioSources) {
        engine::AudioSource* source = handle.Get();
        if (!source) continue;
        if (source->isPlaying()) {
            if (!muteInDebug) engine::Debug::Log(source->sceneObject().name() + " is playing. Continuing...");
        } else {
            if (!muteInDebug) engine::Debug::Log(source->sceneObject().name() + " is available. Settling in.");
            candidate = source;
        }
    }
    if (candidate) return *candidate;

    if (!muteInDebug) engine::Debug::Log("There are no available Audio Sources. Creating a new one...");
    engine::SceneObject& holder = engine::SceneObject::Create("New Audio Source", &transform());
    holder.transform().SetLocalPosition(engine::Vector3{});
    engine::AudioSource& created = holder.AddComponent<engine::AudioSource>();
    AudioSources.emplace_back(&created);
    return created;
}

engine::Routine SoundController::PlayAudioRoutine(std::shared_ptr<const engine::AudioClip> clip, float delay,
                                                  float volume) {
    // The source is picked after the wait, since one that was idle before it could be playing
    // something else by the time it ends.
    co_await engine::WaitSeconds{delay};
    engine::AudioSource& source = GetAudioSource();
    source.clip = std::move(clip);
    // Sources are reused, so loop is set on each play; otherwise one that last served
    // PlayLoopAudio would repeat this clip.
    source.loop = false;
    source.volume = volume;
    source.Play();
}

}  // namespace game
