/*
 * Supplies empty bodies for the three pointer steps, so a handler overrides only those it needs.
 */
#include "game/input/InputTypes.h"

namespace game {

void InputTypes::TouchDown(engine::Vector3, engine::Rigidbody&) {}
void InputTypes::TouchHold(engine::Vector3, engine::Rigidbody&, float) {}
void InputTypes::TouchUp(engine::Vector3, engine::Rigidbody&) {}

}  // namespace game
