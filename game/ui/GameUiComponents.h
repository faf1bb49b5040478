#pragma once

namespace game {

// Registers the HUD, level-end buttons and rewards, confetti holder, settings dropdown, upgrades and
// loading screen with their fields and bindable methods.
void RegisterGameUiComponents();

}  // namespace game
