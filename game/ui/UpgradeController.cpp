/*
 * Announces upgrades and slides their menu between an open and a closed height. The events are
 * raised without arguments, so each raise first stores the upgrade's object and type for listeners
 * to read back. Winning or losing closes the menu.
 */
#include "game/ui/UpgradeController.h"

#include "game/core/GameController.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace game {
namespace {
// Shared id by which a new slide finds and kills the one still running.
constexpr const char* kMenuAnimation = "MenuAnimation";
constexpr int kTestMoney = 3000;
}  // namespace

void UpgradeController::OnStart() {
    if (GameController* game = GameController::Request()) {
        game->onComplete.AddListener(this, &UpgradeController::CloseUpgradeMenu);
        game->onFail.AddListener(this, &UpgradeController::CloseUpgradeMenu);
    }
}

void UpgradeController::RaiseUpgradeInitializatonEvent(engine::SceneObject& upgradeObject,
                                                       std::type_index upgradeType) {
    // Must be stored before the raise, since Announced reads both; they stay set until the next
    // announcement.
    _upgradeObject = upgradeObject.handle();
    _upgradeType = upgradeType;
    OnUpgradeInitialization.Raise();
}

void UpgradeController::RaiseUpgradeEvent(engine::SceneObject& upgradeObject, std::type_index upgradeType) {
    _upgradeObject = upgradeObject.handle();
    _upgradeType = upgradeType;
    OnUpgrade.Raise();
}

void UpgradeController::OpenUpgradeMenu() {
    Animate(_openPosition);
}

void UpgradeController::CloseUpgradeMenu() {
    Animate(_closePosition);
}

void UpgradeController::AddMoney() {
    if (GameController* game = GameController::Instance()) game->AddMoney(kTestMoney);
}

void UpgradeController::Animate(float targetPos) {
    // A slide still running is dropped where it is, so the new one reverses it at the same speed.
    engine::Tweens::Kill(kMenuAnimation);
    engine::RectTransform* menu = _upgradeMenu.Get();
    if (!menu) return;
    // Being speed based, _animationSpeed is distance per second, not a duration: at 500, a slide
    // of 1000 takes 2 seconds and one reversed halfway takes 1.
    engine::UiTweens::AnchorPosY(*menu, targetPos, _animationSpeed)
        .SpeedBased()
        .WithEase(engine::Ease::Linear)
        .WithId(kMenuAnimation);
}

}  // namespace game
