/*
 * Ties each UI component class to a text name in the engine's registry, and some of their member
 * functions to names of their own. Names are given by hand beside the type or member pointer, so
 * the compiler does not check that the two agree. Renaming a class or function in C++ leaves its
 * text name as it was.
 */
#include "game/ui/GameUiComponents.h"

#include "game/ui/Announcer.h"
#include "game/ui/AssistController.h"
#include "game/ui/CoinBonusUpgrade.h"
#include "game/ui/DropdownController.h"
#include "game/ui/DropdownHaptic.h"
#include "game/ui/DropdownMotion.h"
#include "game/ui/DropdownLanguage.h"
#include "game/ui/DropdownSound.h"
#include "game/ui/DropdownSymbols.h"
#include "game/ui/ExampleUpgrade.h"
#include "game/ui/FillWarning.h"
#include "game/ui/FreeUndoUpgrade.h"
#include "game/ui/HiddenAtLevelEnd.h"
#include "game/ui/KeepClear.h"
#include "game/ui/LevelEndRewards.h"
#include "game/ui/LoadingScene.h"
#include "game/ui/MoneyCounter.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/Storage.h"
#include "game/ui/StorageNotice.h"
#include "game/ui/UIButtonController.h"
#include "game/ui/UIController.h"
#include "game/ui/UpgradeController.h"
#include "game/ui/UpgradeUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void RegisterGameUiComponents() {
    // Held by reference, so the entries go into the shared registry and not into a local copy.
    auto& registry = engine::ComponentRegistry::Get();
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
    // RestartLevel is also a name under UIController; each chain points to its own class's
    // function.
    registry.Register<UIButtonController>("UIButtonController")
        .Method("ContinueButton", &UIButtonController::ContinueButton)
        .Method("RestartLevel", &UIButtonController::RestartLevel);
    registry.Register<Storage>("Storage");
    registry.Register<Announcer>("Announcer");
    // Needs no named methods: it subscribes to the game and level events itself in OnStart.
    registry.Register<HiddenAtLevelEnd>("HiddenAtLevelEnd");
    registry.Register<StorageNotice>("StorageNotice");
    registry.Register<KeepClear>("KeepClear");
    // CloseMenu is the only name given here. ToggleDropdown is private, and the controller
    // attaches it to its button in OnStart.
    registry.Register<DropdownController>("DropdownController")
        .Method("CloseMenu", &DropdownController::CloseMenu);
    // The dropdown's toggles attach their own click handlers in OnStart, so they are registered
    // without methods.
    registry.Register<DropdownSound>("DropdownSound");
    registry.Register<DropdownHaptic>("DropdownHaptic");
    registry.Register<UpgradeUI>("UpgradeUI");
    // Upgrades are registered as concrete classes, since Upgrade is a template whose value type
    // differs: float for the coin bonus, int for free undos.
    registry.Register<ExampleUpgrade>("ExampleUpgrade");
    registry.Register<CoinBonusUpgrade>("CoinBonusUpgrade");
    registry.Register<FreeUndoUpgrade>("FreeUndoUpgrade");
    registry.Register<DropdownSymbols>("DropdownSymbols");
    registry.Register<DropdownMotion>("DropdownMotion");
    registry.Register<FillWarning>("FillWarning");
    registry.Register<DropdownLanguage>("DropdownLanguage");
    registry.Register<PreferencesController>("PreferencesController");
    registry.Register<MoneyCounter>("MoneyCounter");
    // Both presses take no arguments and work out their own price, so a button needs to pass
    // nothing.
    registry.Register<AssistController>("AssistController")
        .Method("Undo", &AssistController::Undo)
        .Method("Hint", &AssistController::Hint);
    registry.Register<UpgradeController>("UpgradeController")
        .Method("OpenUpgradeMenu", &UpgradeController::OpenUpgradeMenu)
        .Method("CloseUpgradeMenu", &UpgradeController::CloseUpgradeMenu)
        .Method("AddMoney", &UpgradeController::AddMoney);
    registry.Register<LoadingScene>("LoadingScene");
    registry.Register<LevelEndRewards>("LevelEndRewards");
}

}  // namespace game
