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
    if (mark && _preferences) mark->SetEnabled(_preferences->symbols());
}

void DropdownSymbols::ToggleSymbols() {
    if (!_preferences) return;
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->VibrateSelection();
    _preferences->SetSymbols(!_preferences->symbols());
    SetSymbolsSprite();
}

}  // namespace game
