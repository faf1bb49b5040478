#include "game/feedback/ModelPlacement.h"

#include <algorithm>
#include <cmath>

#include "game/feedback/CameraFit.h"

namespace game {
namespace {

using engine::UiRect;
using engine::Vector3;

// The board's share of a room, tried in turn; the rest is the model's.
constexpr float kBoardShares[] = {0.5f, 0.58f, 0.66f, 0.74f};
// How far back the model may go, in world units, and the step of the search.
constexpr float kFarthest = 60.0f;
constexpr float kStep = 0.5f;
constexpr int kCentringSteps = 30;
// The board's size counts for more than the model's when the two compete for room.
constexpr float kBoardWeight = 0.65f;

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v.Normalized();
}

std::vector<Vector3> Moved(const std::vector<Vector3>& points, const Vector3& by) {
    std::vector<Vector3> out;
    out.reserve(points.size());
    for (const Vector3& p : points) out.push_back(p + by);
    return out;
}

Vector3 Middle(const std::vector<Vector3>& points) {
    const std::vector<Vector3> box = BoxCorners(points);
    return (box.front() + box.back()) * 0.5f;
}

float Half(const std::vector<Vector3>& points, const Vector3& axis) {
    float low = Vector3::Dot(points.front(), axis), high = low;
    for (const Vector3& p : points) {
        low = std::min(low, Vector3::Dot(p, axis));
        high = std::max(high, Vector3::Dot(p, axis));
    }
    return (high - low) * 0.5f;
}

bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

struct Split {
    UiRect board, model;
};

Split SplitRoom(const UiRect& room, float share, bool sideways, float gap) {
    if (sideways) {
        const float w = room.width * share;
        return {{room.xMax() - w, room.y, w, room.height}, {room.x, room.y, room.width - w - gap, room.height}};
    }
    const float h = room.height * share;
    return {{room.x, room.y, room.width, h}, {room.x, room.y + h + gap, room.width, room.height - h - gap}};
}

struct Placed {
    Vector3 move;
    float distance = 0;
};

// The nearest place along the ground, `back` units behind `start` and sideways as needed, where the model
// seen from `camera` lies inside `room`.
std::optional<Placed> FitModel(const std::vector<Vector3>& model, const Vector3& start, const Vector3& camera,
                               const ViewLens& lens, const UiRect& room) {
    const Vector3 forward = lens.rotation * Vector3::forward();
    const Vector3 away = Flat(forward);
    // The view's x runs against the camera's local right (see Matrix4x4::View).
    const Vector3 across = Flat(-(lens.rotation * Vector3::right()));
    const Vector3 middle = Middle(model);
    for (float back = 0; back <= kFarthest; back += kStep) {
        const Vector3 base = start + away * back - middle;
        auto seen = [&](float side) {
            return ScreenBounds(Moved(model, base + across * side), camera, lens.rotation, lens.fieldOfView);
        };
        const UiRect first = seen(0);
        if (first.height > room.height || first.y < room.y || first.yMax() > room.yMax()) continue;
        if (first.width > room.width) continue;
        // Slide it sideways until its middle is the room's middle.
        float low = -kFarthest, high = kFarthest;
        for (int i = 0; i < kCentringSteps; ++i) {
            const float mid = (low + high) * 0.5f;
            (seen(mid).center().x < room.center().x ? low : high) = mid;
        }
        const float side = (low + high) * 0.5f;
        const UiRect placed = seen(side);
        if (!Inside(placed, room)) continue;
        Vector3 move = base + across * side;
        move.y = 0;
        return Placed{move, Vector3::Dot(middle + move - camera, forward)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vector3> PlaceModel(const LevelShape& shape, const ViewLens& lens, const std::vector<UiRect>& rooms,
                                  bool sideways, float worldGap, float screenGap) {
    if (shape.board.empty() || shape.model.empty()) return std::nullopt;
    const Vector3 away = Flat(lens.rotation * Vector3::forward());
    const Vector3 across = Flat(-(lens.rotation * Vector3::right()));
    const Vector3 boardMiddle = Middle(shape.board);
    // Where the search starts: upright right behind the board; sideways level with its near edge, to its left.
    Vector3 start = sideways ? boardMiddle - away * Half(shape.board, away) -
                                   across * (Half(shape.board, across) + Half(shape.model, across) + worldGap)
                             : boardMiddle + away * (Half(shape.board, away) + Half(shape.model, away) + worldGap);
    start.y = Middle(shape.model).y;

    std::optional<Vector3> best;
    float bestScore = 0;
    for (const UiRect& room : rooms) {
        for (const float share : kBoardShares) {
            const Split split = SplitRoom(room, share, sideways, screenGap);
            const auto board = FitCamera(shape.board, lens.rotation, lens.fieldOfView, lens.screen, split.board);
            if (!board) continue;
            const auto model = FitModel(shape.model, start, board->position, lens, split.model);
            if (!model) continue;
            const float score = -kBoardWeight * std::log(board->distance) - (1 - kBoardWeight) * std::log(model->distance);
            if (!best || score > bestScore) {
                best = model->move;
                bestScore = score;
            }
        }
    }
    return best;
}

}  // namespace game
