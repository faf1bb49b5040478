#pragma once

#include <optional>
#include <span>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/UiRect.h"

namespace game {

// Where a camera of fixed rotation and vertical field of view stands so that every point lies inside
// `target` (pixels of a screen of `screen` size, bottom-left origin) and looks as large as it can: as near
// as the target allows, centred in it along the side with room to spare.
struct CameraFit {
    engine::Vector3 position;
    // How far in front of the camera the points' middle lies.
    float distance = 0;
};

std::optional<CameraFit> FitCamera(std::span<const engine::Vector3> points, const engine::Quaternion& rotation,
                                   float fieldOfView, engine::Vector2 screen, const engine::UiRect& target);

}  // namespace game
