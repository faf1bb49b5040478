/*
 * Copies the joystick axes into a body's velocity; with no joystick set, the body keeps the
 * velocity it had.
 */
#include "game/input/JoystickController.h"

#include "platform/physics/Rigidbody.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {

void JoystickController::TouchHold(engine::Vector3, engine::Rigidbody& rb, float) {
    const engine::FloatingJoystick* stick = joystick.Get();
    if (!stick) return;
    // Replaces the whole vector, so any vertical speed is zeroed on each call.
    rb.velocity = engine::Vector3(stick->Horizontal(), 0, stick->Vertical());
}

}  // namespace game
