/*
 * Completing and failing a level both lead to Hide, and a loaded level leads to Show; both set the
 * same list of objects.
 */
#include "game/ui/HiddenAtLevelEnd.h"

#include "game/core/GameController.h"
#include "game/feedback/ObjectActivation.h"
#include "game/levels/LevelController.h"

namespace game {

void HiddenAtLevelEnd::OnStart() {
    if (GameController* game = GameController::Request()) {
        game->onComplete.AddListener(this, &HiddenAtLevelEnd::Hide);
        game->onFail.AddListener(this, &HiddenAtLevelEnd::Hide);
    }
    // Levels and game are requested separately, so a missing one leaves the other's events
    // connected.
    if (LevelController* levels = LevelController::Request()) {
        levels->onLevelLoaded.AddListener(this, &HiddenAtLevelEnd::Show);
    }
}

void HiddenAtLevelEnd::SetShown(bool shown) {
    for (const engine::ObjectHandle& object : _objects) SetObjectActive(object, shown);
}

}  // namespace game
