#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
}

namespace game {

class PreferencesController;

// The dropdown's symbols toggle: switches the shapes on the blocks on and off, and shows a mark while on.
class DropdownSymbols : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_symbolsButton", _symbolsButton);
        v("_onMark", _onMark);
    }

    void OnStart() override;

private:
    void SetSymbolsSprite();
    void ToggleSymbols();

    engine::ComponentHandle<engine::Button> _symbolsButton;
    engine::ObjectHandle _onMark;
    engine::ComponentHandle<PreferencesController> _preferences;
};

}  // namespace game
