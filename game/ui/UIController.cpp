/*
 * Turns events from the level, game and input controllers into changes of the visible UI. OnStart
 * fetches the controllers and subscribes; from then on a loaded level brings up the HUD and its
 * hint, a touch hides the hints, and a win or loss swaps the HUD for the level-end objects.
 * Continue and restart share one route, FadeAndChangeLevel, which calls the game controller either
 * directly or once the cover is full.
 */
#include "game/ui/UIController.h"

#include <string>

#include "game/core/GameController.h"
#include "game/feedback/HapticFeedbackController.h"
#include "game/feedback/ObjectActivation.h"
#include "game/feedback/StarController.h"
#include "game/input/InputController.h"
#include "game/levels/LevelController.h"
#include "game/ui/Storage.h"
#include "platform/engine/Debug.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace game {

namespace {

// Length of one direction: covering takes 1 second and uncovering another, so a faded level change
// lasts about 2 seconds.
constexpr float kFadeSeconds = 1.0f;

}  // namespace

void UIController::OnStart() {
    _inputController = InputController::Request();
    _gameController = GameController::Request();
    _levelController = LevelController::Request();
    _starController = StarController::Request();

    if (LevelController* levels = _levelController.Get()) {
        levels->onLevelLoaded.AddListener(this, &UIController::OnLevelLoaded);
        // OnLevelLoaded sets the level name but not the money, so the money text listens to the
        // same event itself.
        levels->onLevelLoaded.AddListener(this, &UIController::SetMoneyText);
    }
    if (GameController* game = _gameController.Get()) {
        game->onComplete.AddListener(this, &UIController::LevelComplete);
        game->onFail.AddListener(this, &UIController::OnFail);
        game->onMoneyChanged.AddListener(this, &UIController::SetMoneyText);
    }
    if (InputController* input = _inputController.Get()) {
        input->onTouchStarted.AddListener(this, &UIController::FirstTouch);
    }
    if (engine::Button* restart = restartButton.Get()) {
        restart->onClick.AddListener(this, &UIController::RestartLevel);
    }
    // Fills the label now rather than at the first money change or level load.
    SetMoneyText();
}

void UIController::FirstTouch(engine::Vector3) {
    SetObjectActive(tutorialParent, false);
}

void UIController::LevelComplete() {
    SetObjectActive(inGameUIObjects, false);
    SetObjectActive(levelEndUIObjects, true);
    // Both result screens are set here because OnLevelLoaded leaves them as they were: after a
    // loss the lose screen would otherwise still be switched on at the next win.
    SetObjectActive(winScreen, true);
    SetObjectActive(loseScreen, false);
}

void UIController::OnFail() {
    SetObjectActive(inGameUIObjects, false);
    SetObjectActive(levelEndUIObjects, true);
    SetObjectActive(winScreen, false);
    SetObjectActive(loseScreen, true);
}

void UIController::OnLevelLoaded() {
    if (Storage* storage = Storage::Instance()) {
        if (engine::ParticleSystem* confetti = storage->confetti.Get()) confetti->sceneObject().SetEnabled(false);
    }
    SetObjectActive(inGameUIObjects, true);
    SetObjectActive(levelEndUIObjects, false);
    SetObjectActive(tapToPlay, true);
    // FirstTouch switched this parent off during the previous level, so the hint chosen below
    // needs it on again.
    SetObjectActive(tutorialParent, true);
    if (StarController* stars = _starController.Get()) stars->ResetStars();
    SetLevelName();
    for (const Tutorials& entry : tutorials) {
        SetObjectActive(entry.tutorialScene, false);
        // With tutorialType Swirl, a TapToPlay entry ends hidden and a Swirl entry ends shown. A
        // type without an entry, such as None when the list has none, leaves every listed hint
        // hidden.
        if (entry.tutorial == tutorialType) SetObjectActive(entry.tutorialScene, true);
    }
}

void UIController::ActivateTutorials(bool active) {
    SetObjectActive(tutorialParent, active);
}

void UIController::IncreaseLevel() {
    FadeAndChangeLevel(&GameController::IncreaseLevel);
}

void UIController::RestartLevel() {
    FadeAndChangeLevel(&GameController::RestartLevel);
}

// Without a fade the change has run by the time this returns; with one it runs later, from the
// tween's callback, so callers can't count on the new level yet.
void UIController::FadeAndChangeLevel(void (GameController::*change)()) {
    // The callback captures handles by value instead of raw pointers, as the cover or the
    // controller may be gone when it runs a second later.
    const engine::ComponentHandle<GameController> game = _gameController;
    engine::Image* cover = levelEndFadeImage.Get();
    if (fadeOnComplete && !cover)
        engine::Debug::LogError(
            "UIController: levelEndFadeImage is not set, so the level changes without the fade");
    if (!fadeOnComplete || !cover) {
        if (GameController* controller = game.Get()) (controller->*change)();
        return;
    }
    const engine::ComponentHandle<engine::Image> coverHandle(cover);
    // The next level is built behind the cover while it fades out again.
    engine::UiTweens::Fade(*cover, 1.0f, kFadeSeconds).OnComplete([coverHandle, game, change] {
        if (engine::Image* image = coverHandle.Get()) engine::UiTweens::Fade(*image, 0.0f, kFadeSeconds);
        // Tested apart from the cover, so the level still changes if the image has vanished during
        // the fade.
        if (GameController* controller = game.Get()) (controller->*change)();
    });
}

void UIController::SetMoneyText() {
    engine::Text* label = moneyText.Get();
    const GameController* game = _gameController.Get();
    if (!label || !game) return;
    label->SetKey("hud.money", {{"money", std::to_string(game->GetGameData().money)}});
}

void UIController::MuteHaptic() {
    engine::Image* icon = hapticImage.Get();
    const HapticFeedbackController* haptics = HapticFeedbackController::Instance();
    if (!icon || !haptics) return;
    icon->color = haptics->mute ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
}

void UIController::SetStars(int count) {
    if (StarController* stars = _starController.Get()) stars->SetStars(count);
}

void UIController::SetLevelName() {
    engine::Text* label = levelText.Get();
    const GameController* game = _gameController.Get();
    if (!label || !game) return;
    // The stored level counts from 0, so a stored 0 is shown as level 1.
    label->SetKey("hud.level", {{"level", std::to_string(game->GetGameData().level + 1)}});
}

void UIController::DisableInGameUI() {
    SetObjectActive(inGameUIObjects, false);
}

}  // namespace game
