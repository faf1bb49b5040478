/*
 * Reduces a level to a few world points for framing and projects such points onto the screen.
 * LevelShape::Of gathers boxes for the board and for everything outside it, then shrinks each
 * group to the corners of one enclosing box, with the voxels' box also swept round its vertical
 * axis. Slots' places and voxels' resting positions are used instead of blocks and current voxel
 * positions, so the result does not follow the state of play. ScreenBounds turns points into a
 * pixel rectangle for a real or an imagined camera.
 */
#include "game/feedback/LevelShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "game/puzzle/Block.h"
#include "game/puzzle/ModelGhost.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

using engine::Vector3;

// A block's cube reaches this far from its place on every side.
constexpr float kBlockHalf = 0.5f;

// The loop order is relied on: with non-negative halves the first corner is the lowest on every
// axis and the last the highest, so front() and back() of a box are opposite corners.
void AddBox(std::vector<Vector3>& out, const Vector3& centre, const Vector3& half) {
    for (const float dx : {-half.x, half.x})
        for (const float dy : {-half.y, half.y})
            for (const float dz : {-half.z, half.z}) out.push_back(centre + Vector3(dx, dy, dz));
}

// Half the world scale is the reach of a mesh one unit wide, lined up with the world axes. The abs
// keeps a mirrored scale from swapping the corner order: (2, -1, 4) gives (1, 0.5, 2).
Vector3 HalfSize(const engine::Transform& t) {
    const Vector3 s = t.lossyScale();
    return {std::abs(s.x) * 0.5f, std::abs(s.y) * 0.5f, std::abs(s.z) * 0.5f};
}

bool Under(const engine::SceneObject& object, const engine::SceneObject& root) {
    return object.transform().IsChildOf(root.transform());
}

void AddBoard(const SlotController& board, std::vector<Vector3>& out) {
    const engine::SceneObject& root = board.sceneObject();
    for (const auto* renderer : root.FindAllInChildren<engine::MeshRenderer>(true)) {
        // Blocks come and go; the slots' places below stand for them.
        if (renderer->sceneObject().FindInParent<Block>()) continue;
        AddBox(out, renderer->transform().position(), HalfSize(renderer->transform()));
    }
    const Vector3 forward = board.transform().forward();
    const Vector3 half{kBlockHalf, kBlockHalf, kBlockHalf};
    for (const Slot* slot : root.FindAllInChildren<Slot>(true)) {
        for (const Vector3& place : slot->PlacePositions(forward)) {
            // Each place counts twice, at rest and raised by kLiftHeight, whether or not a block
            // is there now. A place at x = 2 spans 1.5 to 2.5.
            AddBox(out, place, half);
            AddBox(out, place + Vector3(0, Slot::kLiftHeight, 0), half);
        }
    }
}

// `all` holds every cube outside the board. `voxels` holds the model's own, and `still` what is
// neither voxel nor ghost, so the ghost's cubes appear in `all` alone.
struct ModelCubes {
    std::vector<Vector3> all, voxels, still;
};

ModelCubes CollectModel(const engine::SceneObject& level, const SlotController* board) {
    ModelCubes cubes;
    // When there is a board, its answer is final: if it has no model, no search follows and no
    // cube counts as a voxel.
    const VoxelModel* model = board ? board->VoxelModel() : level.FindInChildren<VoxelModel>(true);
    for (const auto* renderer : level.FindAllInChildren<engine::MeshRenderer>(true)) {
        const engine::SceneObject& object = renderer->sceneObject();
        // The board's renderers are already covered by AddBoard and would stretch the model's box.
        if (board && Under(object, board->sceneObject())) continue;
        const bool voxel = model && Under(object, model->sceneObject());
        // A voxel may be away from its place at this moment, so the model is asked where it rests.
        const Vector3 centre =
            voxel ? model->RestingPosition(renderer->transform()) : renderer->transform().position();
        AddBox(cubes.all, centre, HalfSize(renderer->transform()));
        if (voxel) {
            AddBox(cubes.voxels, centre, HalfSize(renderer->transform()));
        } else if (!object.FindInParent<ModelGhost>()) {
            AddBox(cubes.still, centre, HalfSize(renderer->transform()));
        }
    }
    return cubes;
}

// Eight points round the circle each corner of the box's top and bottom sweeps about its upright middle.
std::vector<Vector3> SweptAround(const std::vector<Vector3>& points) {
    const std::vector<Vector3> box = BoxCorners(points);
    if (box.empty()) return box;
    const Vector3 middle = (box.front() + box.back()) * 0.5f;
    float radius = 0;
    // Measured in the ground plane only, as turning about the upright axis leaves heights alone. A
    // box with halves 3 and 4 gives a radius of 5.
    for (const Vector3& c : box) radius = std::max(radius, std::hypot(c.x - middle.x, c.z - middle.z));
    // An octagon round the circle: its corners lie a little outside it.
    const float reach = radius / std::cos(std::numbers::pi_v<float> / 8);
    std::vector<Vector3> out;
    for (const float y : {box.front().y, box.back().y}) {
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees and stepping by 45 turns flat sides to the x and z axes, so
            // the extent along each is the radius itself.
            const float a = std::numbers::pi_v<float> * (0.125f + 0.25f * static_cast<float>(i));
            out.push_back({middle.x + reach * std::cos(a), y, middle.z + reach * std::sin(a)});
        }
    }
    return out;
}

}  // namespace

LevelShape LevelShape::Of(const engine::SceneObject& level) {
    LevelShape shape;
    const SlotController* board = level.FindInChildren<SlotController>(true);
    // The plate spans every lane and each lane's places are alike, so the box of it all is what the
    // board shows at its fullest, and eight corners frame as well as hundreds of points.
    if (board) {
        std::vector<Vector3> points;
        AddBoard(*board, points);
        shape.board = BoxCorners(points);
    }
    const ModelCubes cubes = CollectModel(level, board);
    // Thousands of cubes: their box holds them all as well for framing.
    shape.model = BoxCorners(cubes.all);
    // The voxels and the still parts are boxed apart because only the voxels turn. Sweeping them
    // together could widen the circle for parts that never move.
    shape.turningModel = SweptAround(cubes.voxels);
    const std::vector<Vector3> still = BoxCorners(cubes.still);
    shape.turningModel.insert(shape.turningModel.end(), still.begin(), still.end());
    return shape;
}

std::vector<Vector3> BoxCorners(const std::vector<Vector3>& points) {
    // Without this the infinities below would meet in the middle's sum and give NaN corners.
    if (points.empty()) return {};
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vector3 low{inf, inf, inf}, high{-inf, -inf, -inf};
    for (const Vector3& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    std::vector<Vector3> corners;
    // Points (1, 0, 2) and (3, 4, 2) give middle (2, 2, 2) and half (1, 2, 0). A flat or
    // single-point set still yields eight corners, some of them equal.
    AddBox(corners, (low + high) * 0.5f, (high - low) * 0.5f);
    return corners;
}

engine::UiRect ScreenBounds(const std::vector<Vector3>& points, const engine::Camera& camera) {
    return ScreenBounds(points, camera.transform().position(), camera.transform().rotation(), camera.fieldOfView);
}

engine::UiRect ScreenBounds(const std::vector<Vector3>& points, const Vector3& position,
                            const engine::Quaternion& rotation, float fieldOfView) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // An empty rectangle stands for nothing to show. It also keeps a zero height out of the aspect
    // ratio.
    if (points.empty() || width <= 0 || height <= 0) return {};
    // The near and far distances affect only depth, which is not read here, so points beyond them
    // still count.
    const engine::Matrix4x4 viewProjection =
        engine::Matrix4x4::Perspective(fieldOfView, width / height, 0.1f, 1000.0f) *
        engine::Matrix4x4::View(position, rotation);
    constexpr float inf = std::numeric_limits<float>::infinity();
    float x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
    for (const Vector3& p : points) {
        const auto clip = viewProjection.Multiply(p.x, p.y, p.z, 1.0f);
        // Points level with or behind the camera have w at or below zero, and dividing by that
        // would fail or mirror them. The tiny positive floor throws them far off screen instead,
        // unless they lie on the view's axis.
        const float w = std::max(clip[3], 1e-6f);
        // Maps -1..1 to 0..width: a ratio of 0.5 on a 1080-pixel screen lands at 810.
        const float x = (clip[0] / w * 0.5f + 0.5f) * width;
        const float y = (clip[1] / w * 0.5f + 0.5f) * height;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // Not cut to the screen, so callers can tell how far the points overshoot an edge.
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace game
