#include "game/ui/DropdownHaptic.h"

#include "game/feedback/HapticFeedbackController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

void DropdownHaptic::OnStart() {
    if (engine::Button* button = _hapticButton.Get())
        button->onClick.AddListener(this, &DropdownHaptic::ToggleHaptic);
    _hapticController = HapticFeedbackController::Request();
    SetHapticSprite();
}

// The haptics controller reads the stored mute in its own Start, which may come after this one's; by the
// first OnAfterUpdate every Start of the frame has run, so the mark is right before the first picture.
void DropdownHaptic::OnAfterUpdate() {
    if (_markSettled) return;
    _markSettled = true;
    SetHapticSprite();
}

void DropdownHaptic::SetHapticSprite() {
    engine::SceneObject* mark = hapticImage.Get();
    const HapticFeedbackController* haptics = _hapticController.Get();
    if (mark && haptics) mark->SetEnabled(!haptics->mute);
}

void DropdownHaptic::ToggleHaptic() {
    HapticFeedbackController* haptics = _hapticController.Get();
    if (!haptics) return;
    // Played before the flip: turning vibration off still buzzes, turning it on does not.
    haptics->VibrateSelection();
    haptics->MuteHaptic();
    SetHapticSprite();
}

}  // namespace game
