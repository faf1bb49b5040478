/*
 * Enters two components in the registry under fixed names and attaches the methods that scene data
 * can bind to by name.
 */
#include "game/core/CoreComponents.h"

#include "game/core/GameController.h"
#include "game/core/ZastelKalvex.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void RegisterCoreComponents() {
    // The strings are what scene data refers to, so renaming a C++ method must leave its string as
    // it is. AddMoney is overloaded, and the cast picks the version without a parameter, which
    // adds a fixed 1000.
    auto& registry = engine::ComponentRegistry::Get();
    // Buttons and animations of the scene may call every public operation without a result.
    registry.Register<GameController>("GameController")
        .Method("StartGame", &GameController::StartGame)
        .Method("CompleteGame", &GameController::CompleteGame)
        .Method("LoseGame", &GameController::LoseGame)
        .Method("PauseGame", &GameController::PauseGame)
        .Method("ContinueGame", &GameController::ContinueGame)
        .Method("ResetScore", &GameController::ResetScore)
        .Method("IncreaseLevel", &GameController::IncreaseLevel)
        .Method("RestartLevel", &GameController::RestartLevel)
        .Method("DebugIncreaseLevel", &GameController::DebugIncreaseLevel)
        .Method("DebugDecreaseLevel", &GameController::DebugDecreaseLevel)
        .Method("AddMoney", static_cast<void (GameController::*)()>(&GameController::AddMoney))
        .Method("ClearSaveData", &GameController::ClearSaveData);
    // Only this one method is bindable here.
    registry.Register<ZastelKalvex>("ZastelKalvex")
        .Method("OnBrellowKalvexReady", &ZastelKalvex::OnBrellowKalvexReady);
}

}  // namespace game
