#pragma once

#include "platform/engine/Singleton.h"

namespace engine {
class Button;
}

namespace game {

class GameController;
class UIController;

// Owns the level-end continue and restart buttons; each disables itself once pressed until the next
// level has loaded, so a second click does nothing.
class UIButtonController : public engine::Singleton<UIButtonController> {
public:
    engine::ComponentHandle<engine::Button> continueButton;
    engine::ComponentHandle<engine::Button> restartButton;

    template <class V>
    void Fields(V& v) {
        v("continueButton", continueButton);
        v("restartButton", restartButton);
    }

    void OnStart() override;

    void ContinueButton();
    void RestartLevel();

private:
    void EnableButtons();

    engine::ComponentHandle<GameController> _gameController;
    engine::ComponentHandle<UIController> _uiController;
};

}  // namespace game
