/*
 * Supplies the controllers' scene nodes and taps UI elements by their path.
 */
#include "ControllerSceneTest.h"

#include "platform/ui/RectTransform.h"

namespace game_tests {

// Two objects joined by a comma, without array brackets; the caller adds those before Load.
std::string ControllerSceneTest::ControllerNodes() {
    return R"({"name": "Game", "components": [{"type": "GameController", "autoStart": false}]},
              {"name": "Levels", "components": [{"type": "LevelController", "autoLoad": false}]})";
}

void ControllerSceneTest::Click(std::string_view path) {
    const auto& rect = Get<engine::RectTransform>(path);
    QueueTap(rect.screenRect().center());
    Step(2);
}

}  // namespace game_tests
