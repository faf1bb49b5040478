/*
 * Passes the two level-end clicks on to UIController, each with a selection vibration, and
 * disables the clicked button. The level-loaded event enables both again, so a pressed button
 * stays dead through the fade and the level change.
 */
#include "game/ui/UIButtonController.h"

#include "game/core/GameController.h"
#include "game/feedback/HapticFeedbackController.h"
#include "game/levels/LevelController.h"
#include "game/ui/UIController.h"
#include "platform/ui/Button.h"

namespace game {

void UIButtonController::OnStart() {
    _gameController = GameController::Request();
    _uiController = UIController::Request();
    if (engine::Button* button = continueButton.Get()) {
        button->onClick.AddListener(this, &UIButtonController::ContinueButton);
    }
    if (engine::Button* button = restartButton.Get()) {
        button->onClick.AddListener(this, &UIButtonController::RestartLevel);
    }
    if (LevelController* levels = LevelController::Instance()) {
        levels->onLevelLoaded.AddListener(this, &UIButtonController::EnableButtons);
    }
}

void UIButtonController::ContinueButton() {
    if (HapticFeedbackController* haptics = HapticFeedbackController::Instance()) haptics->VibrateSelection();
    if (UIController* ui = _uiController.Get()) ui->IncreaseLevel();
    // With the fade on, the level changes only once the cover is full, so clicks in that time must
    // not request another change.
    if (engine::Button* button = continueButton.Get()) button->enabled = false;
}

void UIButtonController::RestartLevel() {
    if (HapticFeedbackController* haptics = HapticFeedbackController::Instance()) haptics->VibrateSelection();
    if (UIController* ui = _uiController.Get()) ui->RestartLevel();
    if (engine::Button* button = restartButton.Get()) button->enabled = false;
}

// Enables both buttons whichever was pressed; for one that is already enabled this changes
// nothing.
void UIButtonController::EnableButtons() {
    if (engine::Button* button = continueButton.Get()) button->enabled = true;
    if (engine::Button* button = restartButton.Get()) button->enabled = true;
}

}  // namespace game
