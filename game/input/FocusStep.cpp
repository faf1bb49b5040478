/*
 * Picks the next slot for an arrow key by scoring each visible point relative to the current one.
 * Unit turns the arrow into a direction, and StepFocus splits each offset into a part along it and
 * a part across it, then keeps the lowest score.
 */
#include "game/input/FocusStep.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

engine::Vector2 Unit(FocusDirection direction) {
    switch (direction) {
        case FocusDirection::Left:
            return {-1, 0};
        case FocusDirection::Right:
            return {1, 0};
        case FocusDirection::Up:
            return {0, 1};
        case FocusDirection::Down:
            return {0, -1};
    }
    return {0, 0};
}

}  // namespace

int StepFocus(std::span<const std::optional<engine::Vector2>> points, int from, FocusDirection direction) {
    // An index out of range, or a current slot with no screen point, leaves nothing to measure
    // from.
    if (from < 0 || from >= static_cast<int>(points.size()) || !points[static_cast<std::size_t>(from)]) return from;
    const engine::Vector2 origin = *points[static_cast<std::size_t>(from)];
    const engine::Vector2 unit = Unit(direction);
    int best = from;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (static_cast<int>(i) == from || !points[i]) continue;
        const float dx = points[i]->x - origin.x, dy = points[i]->y - origin.y;
        const float along = dx * unit.x + dy * unit.y;
        const float across = std::abs(dx * unit.y - dy * unit.x);
        // For Right, an offset of (3, 1) has along 3 and across 1 and scores 5, so a slot at (4,
        // 0) with score 4 wins.
        if (along <= 0 || across > along) continue;
        // A slot straight ahead beats a nearer one off to the side.
        const float distance = along + 2 * across;
        // The strict comparison gives a tie to the lower index.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace game
