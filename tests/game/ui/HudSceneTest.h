#pragma once

#include <string>

#include "GameSceneTest.h"
#include "game/core/GameController.h"
#include "game/ui/UIButtonController.h"
#include "game/ui/UIController.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game_tests {

// The HUD and level-end screens of the main scene with every controller they talk to, a level template
// of nothing but its marker, and the screen points of the buttons on the 540 x 1170 screen.
class HudSceneTest : public GameSceneTest {
protected:
    static constexpr engine::Vector2 kContinue{270, 435};
    static constexpr engine::Vector2 kRetry{270, 435};
    static constexpr engine::Vector2 kHudRestart{470, 1085};
    static constexpr engine::Vector2 kBoard{100, 300};

    // Loads the scene; `uiSettings` are extra fields of the UIController ("\"fadeOnComplete\": false").
    void LoadHud(const std::string& uiSettings = "");

    game::GameController& game() { return Get<game::GameController>("Game"); }
    game::UIController& ui() { return Get<game::UIController>("UI"); }
    game::UIButtonController& buttons() { return Get<game::UIButtonController>("Buttons"); }
    engine::Image& fade() { return Get<engine::Image>("Canvas/Fade"); }
    bool Shown(const std::string& path) { return Object(path).enabledSelf(); }
    // Down in the next frame, up (the click) in the one after.
    void Tap(engine::Vector2 screen);
    int loadedLevels = 0;
};

}  // namespace game_tests
