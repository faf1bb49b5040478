#pragma once

namespace game {

// Registers the pointer input controller and the joystick handler with their fields.
void RegisterInputComponents();

}  // namespace game
