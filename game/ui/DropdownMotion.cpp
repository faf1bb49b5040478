/*
 * A press only changes the preference; the mark is not touched there, as OnUpdate compares it with
 * MotionReduced() every frame and catches up.
 */
#include "game/ui/DropdownMotion.h"

#include "game/feedback/HapticFeedbackController.h"
#include "game/ui/PreferencesController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

void DropdownMotion::OnStart() {
    if (engine::Button* button = _motionButton.Get())
        button->onClick.AddListener(this, &DropdownMotion::ToggleMotion);
}

void DropdownMotion::OnUpdate() {
    engine::SceneObject* mark = _onMark.Get();
    // Compared first, so SetEnabled is called only when the mark differs from the state.
    if (mark && mark->enabledSelf() != MotionReduced()) mark->SetEnabled(MotionReduced());
}

void DropdownMotion::ToggleMotion() {
    PreferencesController* preferences = PreferencesController::Instance();
    if (!preferences) return;
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->VibrateSelection();
    preferences->SetReducedMotion(!preferences->reducedMotion());
}

}  // namespace game
