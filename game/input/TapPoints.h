#pragma once

#include <optional>

#include "platform/engine/Vector3.h"

namespace engine {
class Button;
}

namespace game {

class Slot;

// Where a player taps a slot: the screen point of the middle of its collider (its own position when it
// has none), through the main camera. Empty when there is no main camera or the point lies behind it.
std::optional<engine::Vector2> SlotScreenPoint(const Slot& slot);
// The centre of a button's rectangle on screen.
engine::Vector2 ButtonScreenPoint(const engine::Button& button);

}  // namespace game
