#pragma once

namespace game {

// Registers the game controller and the publisher SDK bridge with their fields and bindable methods.
void RegisterCoreComponents();

}  // namespace game
