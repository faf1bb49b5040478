#pragma once

#include "game/input/InputTypes.h"
#include "platform/engine/Handles.h"

namespace engine {
class FloatingJoystick;
}

namespace game {

// Steers a body's velocity on the ground plane from the on-screen joystick while the pointer is held.
class JoystickController : public InputTypes {
public:
    engine::ComponentHandle<engine::FloatingJoystick> joystick;
    // Kept for the scene; the handlers act on the body passed to them.
    engine::ComponentHandle<engine::Rigidbody> manuelAimObject;

    template <class V>
    void Fields(V& v) {
        v("joystick", joystick);
        v("manuelAimObject", manuelAimObject);
    }

    // Velocity (horizontal, 0, vertical) of the joystick; position and speed do not enter it.
    void TouchHold(engine::Vector3 pos, engine::Rigidbody& rb, float speed) override;
};

}  // namespace game
