#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
}

namespace game {

class SlotController;
class SoundController;

// The game's sound effects: plays its clips through SoundController when the game's events happen, so
// the sound toggle mutes what a player hears. The board's moves reach it through the board's cues.
class GameSounds : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_pickUp", _pickUp);
        v("_drop", _drop);
        v("_burst", _burst);
        v("_win", _win);
        v("_lose", _lose);
        v("_button", _button);
        v("_buttons", _buttons);
    }

    void OnStart() override;

    void PlayPickUp();
    void PlayDrop();
    void PlayBurst();
    void PlayWin();
    void PlayLose();
    void PlayButton();

private:
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);
    // Each level brings its own board; its cues die with it.
    void FollowBoard();

    std::shared_ptr<const engine::AudioClip> _pickUp;
    std::shared_ptr<const engine::AudioClip> _drop;
    std::shared_ptr<const engine::AudioClip> _burst;
    std::shared_ptr<const engine::AudioClip> _win;
    std::shared_ptr<const engine::AudioClip> _lose;
    std::shared_ptr<const engine::AudioClip> _button;
    // Buttons whose clicks play the button clip.
    std::vector<engine::ComponentHandle<engine::Button>> _buttons;
    // The board whose cues this follows.
    engine::ComponentHandle<SlotController> _board;
};

}  // namespace game
