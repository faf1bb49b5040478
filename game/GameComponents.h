#pragma once

namespace game {

// Registers every component of the game and of the platform layer with the component registry, so
// scene documents and template copies can make them.
void RegisterGameComponents();

}  // namespace game
