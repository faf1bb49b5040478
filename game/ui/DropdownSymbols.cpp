/*
 * Switches the block symbols through PreferencesController and shows the stored state with a mark,
 * at start and after each press.
 */
#include "game/ui/DropdownSymbols.h"

#include "game/feedback/HapticFeedbackController.h"
#include "game/ui/PreferencesController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

void DropdownSymbols::OnStart() {
    if (engine::Button* button = _symbolsButton.Get())
        button->onClick.AddListener(this, &DropdownSymbols::ToggleSymbols);
    _preferences = PreferencesController::Request();
    SetSymbolsSprite();
}

void DropdownSymbols::SetSymbolsSprite() {
    engine::SceneObject* mark = _onMark.Get();
    const PreferencesController* preferences = _preferences.Get();
    if (mark && preferences) mark->SetEnabled(preferences->symbols());
}

void DropdownSymbols::ToggleSymbols() {
    PreferencesController* preferences = _preferences.Get();
    if (!preferences) return;
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->VibrateSelection();
    preferences->SetSymbols(!preferences->symbols());
    // The mark is read back from the preferences after the change, so it shows what they hold
    // rather than what was asked for.
    SetSymbolsSprite();
}

}  // namespace game
