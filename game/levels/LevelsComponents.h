#pragma once

namespace game {

// Registers the level marker and the level controller with their fields and bindable methods.
void RegisterLevelsComponents();

}  // namespace game
