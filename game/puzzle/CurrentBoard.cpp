/*
 * Goes from the level controller to the level's root object and its SlotController, giving nullptr
 * at the first step that is missing.
 */
#include "game/puzzle/CurrentBoard.h"

#include "game/levels/LevelController.h"
#include "game/puzzle/SlotController.h"
#include "platform/engine/SceneObject.h"

namespace game {

SlotController* CurrentBoard() {
    const LevelController* levels = LevelController::Instance();
    engine::SceneObject* level = levels ? levels->CurrentLevelObject() : nullptr;
    return level ? level->FindInChildren<SlotController>() : nullptr;
}

}  // namespace game
