#pragma once

namespace game {

// Registers sound, money burst, settings dropdown, upgrades, loading screen and diagnostics components
// with their fields and bindable methods.
void RegisterAroundTheBoardComponents();

}  // namespace game
