#pragma once

#include <span>
#include <vector>

#include "platform/ui/UiRect.h"

namespace game {

// Every rectangle inside `area` that meets none of `obstacles` and cannot grow in any direction without
// meeting one or leaving the area: the places a view can be framed into between the controls.
std::vector<engine::UiRect> FreeRects(const engine::UiRect& area, std::span<const engine::UiRect> obstacles);

}  // namespace game
