#include "game/ui/DropdownLanguage.h"

#include <algorithm>

#include "game/feedback/HapticFeedbackController.h"
#include "game/ui/PreferencesController.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextTable.h"

namespace game {

void DropdownLanguage::OnStart() {
    if (engine::Button* button = _languageButton.Get())
        button->onClick.AddListener(this, &DropdownLanguage::NextLanguage);
    _preferences = PreferencesController::Request();
}

void DropdownLanguage::NextLanguage() {
    if (!_preferences) return;
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->VibrateSelection();
    const engine::TextTable& table = engine::Engine::Current()->Service<engine::TextTable>();
    const std::vector<std::string>& languages = table.languages();
    const auto current = std::find(languages.begin(), languages.end(), table.language());
    const auto next = current == languages.end() || current + 1 == languages.end() ? languages.begin() : current + 1;
    _preferences->SetLanguage(*next);
}

}  // namespace game
