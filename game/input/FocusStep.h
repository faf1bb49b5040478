#pragma once

#include <optional>
#include <span>

#include "platform/engine/Vector3.h"

namespace game {

enum class FocusDirection { Left, Right, Up, Down };

// Where an arrow key moves the focus ring: the nearest slot on the screen that lies in the arrow's
// direction from slot `from` (within 45 degrees of it), so two rows and a sideways board work the same
// way. `points` are the slots' tap points in board order, empty for a slot off the screen. Stays on
// `from` when nothing lies that way.
int StepFocus(std::span<const std::optional<engine::Vector2>> points, int from, FocusDirection direction);

}  // namespace game
