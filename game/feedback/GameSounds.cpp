/*
 * Connects game events to sound clips by adding listeners, then passes each clip to
 * SoundController. Win, lose and button clicks are hooked once at start, while the board's cues
 * are hooked again for each new board that a level load brings. The handle to the last followed
 * board keeps those cues from being hooked twice.
 */
#include "game/feedback/GameSounds.h"

#include "game/core/GameController.h"
#include "game/feedback/SoundController.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/SlotController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

void GameSounds::OnStart() {
    if (GameController* game = GameController::Instance()) {
        game->onComplete.AddListener(this, &GameSounds::PlayWin);
        game->onFail.AddListener(this, &GameSounds::PlayLose);
    }
    for (const auto& handle : _buttons) {
        if (engine::Button* button = handle.Get()) button->onClick.AddListener(this, &GameSounds::PlayButton);
    }
    if (LevelController* levels = LevelController::Instance()) levels->onLevelLoaded.AddListener(this, &GameSounds::FollowBoard);
    // Catches a level loaded before the listener above was added, whose report went by unheard.
    FollowBoard();
}

void GameSounds::FollowBoard() {
    LevelController* levels = LevelController::Instance();
    engine::SceneObject* level = levels ? levels->CurrentLevelObject() : nullptr;
    SlotController* board = level ? level->FindInChildren<SlotController>() : nullptr;
    // Each board is followed once: a second load report of the same board adds nothing.
    if (!board || _board.Get() == board) return;
    // Stays set when a later call finds no board, so the same board coming back is still not
    // hooked again.
    _board = board;
    board->onPickUp.AddListener(this, &GameSounds::PlayPickUp);
    board->onDrop.AddListener(this, &GameSounds::PlayDrop);
    board->onBurst.AddListener(this, &GameSounds::PlayBurst);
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

// A clip left unset, or no SoundController, makes the event silent. The controller is looked up at
// each play, so it need not exist at start.
void GameSounds::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    SoundController* sound = SoundController::Instance();
    if (sound && clip) sound->PlayAudio(clip);
}

}  // namespace game
