/*
 * Enters the pointer input, joystick and keyboard components in the engine's shared component
 * registry, each under a string equal to its class name, through which the registry knows them.
 */
#include "game/input/InputComponents.h"

#include "game/input/InputController.h"
#include "game/input/JoystickController.h"
#include "game/input/KeyboardPlay.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {

void RegisterInputComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<InputController>("InputController");
    registry.Register<JoystickController>("JoystickController");
    registry.Register<KeyboardPlay>("KeyboardPlay");
}

}  // namespace game
