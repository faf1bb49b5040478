#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
}

namespace game {

class PreferencesController;

// The dropdown's language button: each press moves the game to the next language there are texts for,
// and keeps the choice. Its label names the language it speaks now.
class DropdownLanguage : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_languageButton", _languageButton);
    }

    void OnStart() override;

private:
    void NextLanguage();

    engine::ComponentHandle<engine::Button> _languageButton;
    engine::ComponentHandle<PreferencesController> _preferences;
};

}  // namespace game
