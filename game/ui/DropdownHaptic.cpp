#include "game/ui/DropdownHaptic.h"

#include "game/feedback/HapticFeedbackController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

void DropdownHaptic::Start() {
    if (engine::Button* button = _hapticButton.Get())
        button->onClick.AddListener(this, &DropdownHaptic::ToggleHaptic);
    _hapticController = HapticFeedbackController::Request();
    SetHapticSprite();
}

void DropdownHaptic::SetHapticSprite() {
    engine::GameObject* mark = hapticImage.Get();
    if (mark && _hapticController) mark->SetActive(!_hapticController->mute);
}

void DropdownHaptic::ToggleHaptic() {
    if (!_hapticController) return;
    // Played before the flip: turning vibration off still buzzes, turning it on does not.
    _hapticController->VibrateSelection();
    _hapticController->MuteHaptic();
    SetHapticSprite();
}

}  // namespace game
