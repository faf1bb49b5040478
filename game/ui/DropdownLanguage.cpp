/*
 * Steps through the text table's languages on each press and hands the choice to
 * PreferencesController, stopping at the first one it accepts.
 */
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
    PreferencesController* preferences = _preferences.Get();
    if (!preferences) return;
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->VibrateSelection();
    const engine::TextTable& table = engine::Engine::Current()->Service<engine::TextTable>();
    const std::vector<std::string>& languages = table.languages();
    const std::size_t count = languages.size();
    const std::size_t current = static_cast<std::size_t>(
        std::find(languages.begin(), languages.end(), table.language()) - languages.begin());
    // A language whose texts or font cannot be read is passed over (its log line says why).
    for (std::size_t step = 1; step < count; ++step) {
        // The remainder wraps past the end: with three languages and the last one current (2), the
        // tries are 0, then 1. Steps stay below the count, so the current language is not tried
        // again, and a lone language changes nothing.
        if (preferences->SetLanguage(languages[(current + step) % count])) return;
    }
}

}  // namespace game
