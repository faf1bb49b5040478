/*
 * Builds the scene that the HUD and level-end tests share and gives them a way to tap it.
 * LoadHud() puts the scene together as JSON from small node helpers, points the level controller
 * at an empty level and runs the first two frames, so a test starts with a level already
 * announced. Tap() then sends input by screen point, through the same route as a finger, instead
 * of calling the buttons.
 */
#include "HudSceneTest.h"

#include <memory>

#include "game/levels/LevelController.h"
#include "game/levels/LevelData.h"
#include "platform/haptics/Haptics.h"

namespace game_tests {

namespace {

// The position is JSON text pasted in as it is, so it must be a complete array such as "[400,
// 1000]". The name is not escaped either and must not contain quotes.
std::string ButtonNode(const std::string& name, const std::string& position) {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchoredPosition": )" +
           position + R"(, "sizeDelta": [200, 100]},
        {"type": "Image"}, {"type": "Button"}]})";
}

// Hints do not take raycasts, so a tap on one goes through to whatever lies under it.
std::string Hint(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]})";
}

}  // namespace

// The extra fields go behind the last UIController field, and the comma before them is added only
// when there are any. Callers pass the fields without a leading comma; an empty string leaves the
// JSON as it stands.
void HudSceneTest::LoadHud(const std::string& uiSettings) {
    engine::Haptics::SetBackend(nullptr);
    // SharedHint is listed under both tutorial 0 and tutorial 1, and in the opposite order to the
    // other two hints. Tests can thus tell whether a hint used by several tutorials stays visible
    // for each of them. LevelEnd, the template and the confetti start disabled, so something has
    // to enable them before they show.
    Load(R"([
    {"name": "Game", "components": [{"type": "GameController"}]},
    {"name": "Levels", "components": [{"type": "LevelController"}]},
    {"name": "Template", "enabled": false, "components": [{"type": "LevelObject"}]},
    {"name": "Haptics", "components": [{"type": "HapticFeedbackController"}]},
    {"name": "Input", "components": [{"type": "InputController"}]},
    {"name": "Confetti", "enabled": false, "components": [{"type": "ParticleSystem"}]},
    {"name": "Storage", "components": [{"type": "Storage", "confetti": "Confetti"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "HUD", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Money", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
            {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
            )" +
         ButtonNode("Restart", "[400, 1000]") + "," + ButtonNode("AddBlock", "[0, -1000]") + "," +
         Hint("TapToPlay") + R"(,
            {"name": "Tutorials", "components": [{"type": "RectTransform"}], "children": [
                )" +
         Hint("TapHint") + "," + Hint("SwirlHint") + "," + Hint("SharedHint") + R"(]}]},
        {"name": "LevelEnd", "enabled": false, "components": [{"type": "RectTransform"}], "children": [
            {"name": "Win", "components": [{"type": "RectTransform"}], "children": [
                )" +
         ButtonNode("Continue", "[0, -300]") + R"(,
                {"name": "Star", "components": [{"type": "RectTransform"},
                    {"type": "Star", "_fill": "Canvas/LevelEnd/Win/Star/Fill", "_outline": "Canvas/LevelEnd/Win/Star/Outline"}],
                 "children": [)" +
         Hint("Outline") + "," + Hint("Fill") + R"(]}]},
            {"name": "Lose", "components": [{"type": "RectTransform"}], "children": [
                )" +
         ButtonNode("Retry", "[0, -300]") + R"(]}]},
        {"name": "HapticIcon", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]},
        {"name": "Fade", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": "#FFFFFF00", "raycastTarget": false}]}]},
    {"name": "Stars", "components": [{"type": "StarController", "_stars": ["Canvas/LevelEnd/Win/Star"]}]},
    {"name": "UI", "components": [{"type": "UIController",
        "tutorials": [{"tutorial": 0, "tutorialScene": "Canvas/HUD/Tutorials/TapHint"},
                      {"tutorial": 1, "tutorialScene": "Canvas/HUD/Tutorials/SwirlHint"},
                      {"tutorial": 1, "tutorialScene": "Canvas/HUD/Tutorials/SharedHint"},
                      {"tutorial": 0, "tutorialScene": "Canvas/HUD/Tutorials/SharedHint"}],
        "inGameUIObjects": "Canvas/HUD", "levelEndUIObjects": "Canvas/LevelEnd",
        "winScreen": "Canvas/LevelEnd/Win", "loseScreen": "Canvas/LevelEnd/Lose",
        "tapToPlay": "Canvas/HUD/TapToPlay", "levelEndFadeImage": "Canvas/Fade",
        "moneyText": "Canvas/HUD/Money", "levelText": "Canvas/HUD/Level",
        "tutorialParent": "Canvas/HUD/Tutorials", "hapticImage": "Canvas/HapticIcon",
        "restartButton": "Canvas/HUD/Restart", "AddBlockButton": "Canvas/HUD/AddBlock")" +
         (uiSettings.empty() ? "" : ", " + uiSettings) + R"(}]},
    {"name": "Buttons", "components": [{"type": "UIButtonController",
        "continueButton": "Canvas/LevelEnd/Win/Continue", "restartButton": "Canvas/LevelEnd/Lose/Retry"}]}
    ])");
    // Every level number loads the empty template.
    auto level = std::make_shared<game::LevelData>();
    level->levelName = "Empty";
    // A plain pointer into the loaded scene: the level data does not own the template and must not
    // be used after the scene is gone.
    level->levelObject = &Get<game::LevelObject>("Template");
    game::LevelController& levels = Get<game::LevelController>("Levels");
    levels.testLevel.asset = level;
    // Added before the first step so that the first level is counted as well: after LoadHud() the
    // count already includes it, and tests should compare with the count they read before acting.
    // The listener holds this fixture, so the controller must not announce levels after the
    // fixture is destroyed.
    levels.onLevelLoaded.AddListener([this] { ++loadedLevels; });
    Step(2);  // started, and the first level built and announced
}

// QueueTap() only queues the input, so the button reacts during the two frames stepped here.
// Animations started by the click may still be running on return.
void HudSceneTest::Tap(engine::Vector2 screen) {
    QueueTap(screen);
    Step(2);
}

}  // namespace game_tests
