#pragma once

#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/UiRect.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

// The world points that hold a level as a player sees it at its fullest: the board with every slot full
// and a lifted run above each (its plate and lanes too), and the model at its full size on its pedestal
// (the ghost's cubes and the paid voxels where they rest). The same points whatever the game's state, so
// a view framed on them holds every moment of the level.
struct LevelShape {
    std::vector<engine::Vector3> board;
    std::vector<engine::Vector3> model;
    // The finished model as the win shows it: turning on its pedestal (the ghost gone), so the voxels'
    // box swept round its upright axis.
    std::vector<engine::Vector3> turningModel;

    // Built from a level's root object; empty parts when it has no board or no model.
    static LevelShape Of(const engine::SceneObject& level);
};

// The eight corners of the axis-aligned box that holds every point; none for no points.
std::vector<engine::Vector3> BoxCorners(const std::vector<engine::Vector3>& points);
// The screen rectangle (pixels, bottom-left origin) that holds every point as the camera sees it, or as a
// camera would that stood at `position`, turned by `rotation`, with this vertical field of view.
engine::UiRect ScreenBounds(const std::vector<engine::Vector3>& points, const engine::Camera& camera);
engine::UiRect ScreenBounds(const std::vector<engine::Vector3>& points, const engine::Vector3& position,
                            const engine::Quaternion& rotation, float fieldOfView);

}  // namespace game
