/*
 * Registers the audio and around-the-board component types before a derived fixture loads its
 * scene, and turns a scene path into a tap at that element's centre.
 */
#include "AroundSceneTest.h"

#include "game/ui/AroundTheBoardComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/ui/RectTransform.h"

namespace around_tests {

AroundSceneTest::AroundSceneTest() {
    engine::RegisterAudioComponents();
    game::RegisterAroundTheBoardComponents();
}

std::string AroundSceneTest::ControllerNodes() {
    // Has no enclosing brackets and no trailing comma; the caller adds both.
    return R"({"name": "Game", "components": [{"type": "GameController", "autoStart": false}]},
              {"name": "Levels", "components": [{"type": "LevelController", "autoLoad": false}]})";
}

void AroundSceneTest::Click(std::string_view path) {
    const auto& rect = Get<engine::RectTransform>(path);
    QueueTap(rect.screenRect().center());
    Step(2);
}

}  // namespace around_tests
