/*
 * Enters the diagnostics components in the engine's registry, each under a string name, and
 * attaches the methods that can be bound by name.
 */
#include "game/diagnostics/DiagnosticsComponents.h"

#include "game/diagnostics/DebugInput.h"
#include "game/diagnostics/DebugPanelToggle.h"
#include "game/diagnostics/FPSController.h"
#include "game/diagnostics/FPSMeter.h"
#include "game/diagnostics/MovementController.h"
#include "game/diagnostics/OnScreenConsole.h"
#include "game/diagnostics/Zastel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void RegisterDiagnosticsComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<OnScreenConsole>("OnScreenConsole").Method("Clear", &OnScreenConsole::Clear);
    registry.Register<FPSController>("FPSController");
    registry.Register<FPSMeter>("FPSMeter");
    // DebugInput::OnCreate also hooks this method to its input field, so binding it by name to the
    // same field's event would hand each value over twice.
    registry.Register<DebugInput>("DebugInput").Method("OnEndEdit", &DebugInput::OnEndEdit);
    registry.Register<DebugPanelToggle>("DebugPanelToggle").Method("Toggle", &DebugPanelToggle::Toggle);
    registry.Register<Zastel>("Zastel");
    registry.Register<MovementController>("MovementController");
}

}  // namespace game
