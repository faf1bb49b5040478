#pragma once

#include <string>
#include <string_view>

#include "GameSceneTest.h"
#include "game/core/GameController.h"
#include "game/levels/LevelController.h"

namespace game_tests {

// A document-built scene with the game and level controllers, every component registered, and clicks
// that reach buttons through the event system.
class ControllerSceneTest : public GameSceneTest {
protected:
    // The game controller (no auto start) and a level controller that builds nothing by itself, as nodes
    // to put in front of a test's own.
    static std::string ControllerNodes();
    // A finger down and up at the centre of the UI element at `path`; both frames run.
    void Click(std::string_view path);

    game::GameController& game() const { return *game::GameController::Instance(); }
    game::GameData& record() const { return game().GetGameData(); }
    // What the level controller announces one frame after it has built a level.
    void AnnounceLevelLoaded() const { game::LevelController::Instance()->onLevelLoaded.Raise(); }
};

}  // namespace game_tests
