/*
 * Makes the level components known to the engine by name, with the controller methods that can be
 * bound by name.
 */
#include "game/levels/LevelsComponents.h"

#include "game/levels/LevelController.h"
#include "game/levels/LevelObject.h"
#include "game/levels/LevelValidator.h"
#include "platform/engine/Assets.h"  // reading the data-document fields
#include "platform/engine/ComponentRegistry.h"

namespace game {

void RegisterLevelsComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<LevelObject>("LevelObject");
    registry.Register<LevelController>("LevelController")
        .Method("SetLevels", &LevelController::SetLevels)
        .Method("LevelComplete", &LevelController::LevelComplete)
        .Method("GetLevelToLoad", &LevelController::GetLevelToLoad)
        .Method("ClearPreviousLevel", &LevelController::ClearPreviousLevel);
    // The ranges are applied as each document is read, so this has to run before the first
    // document they cover.
    LevelValidator::InstallFieldLimits();
}

}  // namespace game
