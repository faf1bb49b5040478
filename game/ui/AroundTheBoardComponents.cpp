/*
 * Enters a group of component types in the engine's shared registry, each under a text name, and
 * attaches the methods that can be reached by name. Nothing is registered until the function is
 * called, so the call must come before these names are looked up.
 */
#include "game/ui/AroundTheBoardComponents.h"

#include "game/diagnostics/DebugInput.h"
#include "game/diagnostics/DebugPanelToggle.h"
#include "game/diagnostics/FPSController.h"
#include "game/diagnostics/FPSMeter.h"
#include "game/diagnostics/MovementController.h"
#include "game/diagnostics/OnScreenConsole.h"
#include "game/diagnostics/Zastel.h"
#include "game/feedback/GameSounds.h"
#include "game/feedback/MoneyParticleController.h"
#include "game/feedback/SoundController.h"
#include "game/ui/DropdownController.h"
#include "game/ui/DropdownHaptic.h"
#include "game/ui/DropdownSound.h"
#include "game/ui/ExampleUpgrade.h"
#include "game/ui/LevelEndRewards.h"
#include "game/ui/LoadingScene.h"
#include "game/ui/UpgradeController.h"
#include "game/ui/UpgradeUI.h"
#include "platform/audio/AudioClipField.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

// Each Method call in a chain belongs to the Register call that begins it, so a new method has to
// go before that statement's semicolon.
void RegisterAroundTheBoardComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    // The text name is separate from the C++ name, and the compiler does not compare them.
    // Renaming the class or method leaves the text as it was, and changing the text breaks
    // whatever looks it up.
    registry.Register<SoundController>("SoundController").Method("MuteAudio", &SoundController::MuteAudio);
    registry.Register<MoneyParticleController>("MoneyParticleController")
        .Method("BurstTest", &MoneyParticleController::BurstTest);
    registry.Register<GameSounds>("GameSounds")
        .Method("PlayPickUp", &GameSounds::PlayPickUp)
        .Method("PlayDrop", &GameSounds::PlayDrop)
        .Method("PlayBurst", &GameSounds::PlayBurst)
        .Method("PlayWin", &GameSounds::PlayWin)
        .Method("PlayLose", &GameSounds::PlayLose)
        .Method("PlayButton", &GameSounds::PlayButton);

    // ToggleDropdown is not offered by name because DropdownController::Start already attaches it
    // to its button; a second binding on that button would open and close the menu in one click.
    // CloseMenu does nothing when the menu is closed, so repeated calls do no harm.
    registry.Register<DropdownController>("DropdownController")
        .Method("CloseMenu", &DropdownController::CloseMenu);
    // A type registered without Method can still be found by its name, but offers no methods
    // through this registration.
    registry.Register<DropdownSound>("DropdownSound");
    registry.Register<DropdownHaptic>("DropdownHaptic");
    registry.Register<UpgradeUI>("UpgradeUI");
    registry.Register<ExampleUpgrade>("ExampleUpgrade");
    registry.Register<UpgradeController>("UpgradeController")
        .Method("OpenUpgradeMenu", &UpgradeController::OpenUpgradeMenu)
        .Method("CloseUpgradeMenu", &UpgradeController::CloseUpgradeMenu)
        .Method("AddMoney", &UpgradeController::AddMoney);
    registry.Register<LoadingScene>("LoadingScene");
    registry.Register<LevelEndRewards>("LevelEndRewards");

    registry.Register<OnScreenConsole>("OnScreenConsole").Method("Clear", &OnScreenConsole::Clear);
    registry.Register<FPSController>("FPSController");
    registry.Register<FPSMeter>("FPSMeter");
    // The member pointer ties the entry to a real method, so removing OnEndEdit from the class
    // stops the build here, while a misspelt text name would still compile.
    registry.Register<DebugInput>("DebugInput").Method("OnEndEdit", &DebugInput::OnEndEdit);
    registry.Register<DebugPanelToggle>("DebugPanelToggle").Method("Toggle", &DebugPanelToggle::Toggle);
    registry.Register<Zastel>("Zastel");
    registry.Register<MovementController>("MovementController");
}

}  // namespace game
