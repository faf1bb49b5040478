#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"

namespace game {

class GameController;

// Plays clips through a pool of audio sources that grows only when every source is busy; holds the
// player's sound mute and stops every source whenever a level has been loaded.
class SoundController : public engine::Singleton<SoundController> {
public:
    // The pool: rebuilt at creation from the sources on this object and its active descendants.
    std::vector<engine::ComponentHandle<engine::AudioSource>> AudioSources;
    bool mute = false;
    // While set, the pool writes none of its log lines.
    bool muteInDebug = true;

    template <class V>
    void Fields(V& v) {
        v("AudioSources", AudioSources);
        v("mute", mute);
        v("muteInDebug", muteInDebug);
    }

    void OnCreate() override;
    void OnStart() override;

    // Plays `clip` once after `setDelay` seconds; does nothing while muted. The source is chosen when
    // the delay ends.
    void PlayAudio(std::shared_ptr<const engine::AudioClip> clip, float setDelay = 0, float volume = 1);
    // Starts `clip` looping at once on a pooled source, whatever the delay and the mute, and hands that
    // source back; the caller stops it, and a level load stops it too.
    engine::AudioSource* PlayLoopAudio(std::shared_ptr<const engine::AudioClip> clip, float setDelay = 0,
                                       float volume = 1);
    // Flips `mute` and records it in the player record; turning it on stops every source.
    void MuteAudio();

private:
    void StopAllAudioSource();
    engine::AudioSource& GetAudioSource();
    engine::Routine PlayAudioRoutine(std::shared_ptr<const engine::AudioClip> clip, float delay,
                                     float volume);

    engine::ComponentHandle<GameController> _gameController;
};

}  // namespace game
