#pragma once

#include <vector>

#include "game/ui/TutorialType.h"
#include "game/ui/Tutorials.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameController;
class InputController;
class LevelController;
class StarController;

// Switches between the in-game HUD and the level-end screens, keeps the money and level texts current,
// and covers the change to the next or the same level with a fade. Decides nothing about the game.
class UIController : public engine::Singleton<UIController> {
public:
    TutorialType tutorialType = TutorialType::TapToPlay;
    std::vector<Tutorials> tutorials;
    // Whether continue and restart pass through the level-end fade.
    bool fadeOnComplete = true;
    engine::ObjectHandle inGameUIObjects;
    engine::ObjectHandle levelEndUIObjects;
    engine::ObjectHandle winScreen;
    engine::ObjectHandle loseScreen;
    engine::ObjectHandle tapToPlay;
    // Full-screen cover; its alpha rests at 0 while no fade runs.
    engine::ComponentHandle<engine::Image> levelEndFadeImage;
    engine::ComponentHandle<engine::Text> moneyText;
    engine::ComponentHandle<engine::Text> levelText;
    engine::ObjectHandle tutorialParent;
    engine::ComponentHandle<engine::Image> hapticImage;
    // The HUD's own restart button, never disabled.
    engine::ComponentHandle<engine::Button> restartButton;
    // Wired by the puzzle of each level.
    engine::ComponentHandle<engine::Button> AddBlockButton;

    template <class V>
    void Fields(V& v) {
        v("tutorialType", tutorialType);
        v("tutorials", tutorials);
        v("fadeOnComplete", fadeOnComplete);
        v("inGameUIObjects", inGameUIObjects);
        v("levelEndUIObjects", levelEndUIObjects);
        v("winScreen", winScreen);
        v("loseScreen", loseScreen);
        v("tapToPlay", tapToPlay);
        v("levelEndFadeImage", levelEndFadeImage);
        v("moneyText", moneyText);
        v("levelText", levelText);
        v("tutorialParent", tutorialParent);
        v("hapticImage", hapticImage);
        v("restartButton", restartButton);
        v("AddBlockButton", AddBlockButton);
    }

    void OnStart() override;

    // Hides the start-of-level hints at every reported touch start; the position is ignored.
    void FirstTouch(engine::Vector3 position);
    void LevelComplete();
    void OnFail();
    void OnLevelLoaded();
    void ActivateTutorials(bool active);
    // On to the next level (or the same one), through the fade when fadeOnComplete is set.
    void IncreaseLevel();
    void RestartLevel();
    void SetMoneyText();
    // Colours the haptics icon from the haptic controller's mute flag.
    void MuteHaptic();
    void SetStars(int count = 0);
    void SetLevelName();
    void DisableInGameUI();

private:
    // Covers the screen, then runs `change` while the cover fades out again.
    void FadeAndChangeLevel(void (GameController::*change)());

    engine::ComponentHandle<GameController> _gameController;
    engine::ComponentHandle<LevelController> _levelController;
    engine::ComponentHandle<StarController> _starController;
    engine::ComponentHandle<InputController> _inputController;
};

}  // namespace game
