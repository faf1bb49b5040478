#include "game/feedback/GameSounds.h"

#include "game/core/GameController.h"
#include "game/feedback/SoundController.h"
#include "platform/ui/Button.h"

namespace game {

void GameSounds::Start() {
    if (GameController* game = GameController::Instance()) {
        game->onComplete.AddListener(this, &GameSounds::PlayWin);
        game->onFail.AddListener(this, &GameSounds::PlayLose);
    }
    for (const auto& handle : _buttons) {
        if (engine::Button* button = handle.Get()) button->onClick.AddListener(this, &GameSounds::PlayButton);
    }
}

void GameSounds::PlayPickUp() {
    Play(_pickUp);
}
void GameSounds::PlayDrop() {
    Play(_drop);
}
void GameSounds::PlayBurst() {
    Play(_burst);
}
void GameSounds::PlayWin() {
    Play(_win);
}
void GameSounds::PlayLose() {
    Play(_lose);
}
void GameSounds::PlayButton() {
    Play(_button);
}

void GameSounds::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    SoundController* sound = SoundController::Instance();
    if (sound && clip) sound->PlayAudio(clip);
}

}  // namespace game
