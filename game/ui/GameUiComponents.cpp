/*
 * Enters three UI components in the engine's registry under string names and, for two of them,
 * ties method names to member functions.
 */
#include "game/ui/GameUiComponents.h"

#include "game/ui/Storage.h"
#include "game/ui/UIButtonController.h"
#include "game/ui/UIController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void RegisterGameUiComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    // The strings are separate from the C++ identifiers, so renaming a method in code leaves its
    // registered name as it was until the string is edited too.
    registry.Register<UIController>("UIController")
        .Method("LevelComplete", &UIController::LevelComplete)
        .Method("OnFail", &UIController::OnFail)
        .Method("OnLevelLoaded", &UIController::OnLevelLoaded)
        .Method("ActivateTutorials", &UIController::ActivateTutorials)
        .Method("IncreaseLevel", &UIController::IncreaseLevel)
        .Method("RestartLevel", &UIController::RestartLevel)
        .Method("SetMoneyText", &UIController::SetMoneyText)
        .Method("MuteHaptic", &UIController::MuteHaptic)
        .Method("SetStars", &UIController::SetStars)
        .Method("SetLevelName", &UIController::SetLevelName)
        .Method("DisableInGameUI", &UIController::DisableInGameUI);
    // RestartLevel is registered for UIController as well; the component name keeps them apart,
    // and this one also vibrates and disables its button.
    registry.Register<UIButtonController>("UIButtonController")
        .Method("ContinueButton", &UIButtonController::ContinueButton)
        .Method("RestartLevel", &UIButtonController::RestartLevel);
    registry.Register<Storage>("Storage");
}

}  // namespace game
