#pragma once

#include <optional>
#include <vector>

#include "game/feedback/LevelShape.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/UiRect.h"

namespace game {

// How a camera of fixed rotation and lens looks at a level.
struct ViewLens {
    engine::Quaternion rotation;
    float fieldOfView = 60;
    engine::Vector2 screen;
};

// Where a level's model should stand, given the room between the controls: the board first, as large as
// one of the free rectangles allows with a share of it left over, then the model moved along the ground
// (further back to stand higher and smaller) into that share, as large as it fits: above the board on an
// upright screen, to its left on a sideways one, `worldGap` units clear of the board at the least and
// `screenGap` pixels apart on the screen. Returns the move for the model, or nothing when no rectangle
// holds both.
std::optional<engine::Vector3> PlaceModel(const LevelShape& shape, const ViewLens& lens,
                                          const std::vector<engine::UiRect>& rooms, bool sideways, float worldGap,
                                          float screenGap);

}  // namespace game
