#pragma once

namespace game {

// Registers the HUD, level-end buttons and confetti holder with their fields and bindable methods.
void RegisterGameUiComponents();

}  // namespace game
