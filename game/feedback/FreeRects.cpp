/*
 * Finds the maximal free rectangles by trying each pair of a possible left and right edge and
 * sweeping upwards through the column between them. Obstacles are first clipped to the area, and
 * their sides supply the candidate edges. A gap in a column counts only if something also stops it
 * on both sides, since otherwise a wider pair yields a larger rectangle.
 */
#include "game/feedback/FreeRects.h"

#include <algorithm>

namespace game {
namespace {

using engine::UiRect;

// Strict, so spans that only touch do not overlap: 0..4 and 4..6 give 4 > 4, false. Free
// rectangles may therefore lie flush against obstacles.
bool Overlaps(float a0, float a1, float b0, float b1) { return std::min(a1, b1) > std::max(a0, b0); }

// The part of `r` inside `area`, or nothing.
bool Clip(const UiRect& r, const UiRect& area, UiRect& out) {
    const float x0 = std::max(r.x, area.x), x1 = std::min(r.xMax(), area.xMax());
    const float y0 = std::max(r.y, area.y), y1 = std::min(r.yMax(), area.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Something stops a rectangle spanning y0..y1 from growing past the vertical line at x, on the side the
// sign says (-1 left, +1 right).
bool Stopped(float x, float y0, float y1, int side, const UiRect& area, const std::vector<UiRect>& blocks) {
    if (side < 0 ? x <= area.x : x >= area.xMax()) return true;
    for (const UiRect& b : blocks) {
        // Exact float equality works because the candidate edges were copied from these same
        // expressions.
        const float edge = side < 0 ? b.xMax() : b.x;
        if (edge == x && Overlaps(b.y, b.yMax(), y0, y1)) return true;
    }
    return false;
}

}  // namespace

std::vector<UiRect> FreeRects(const UiRect& area, std::span<const UiRect> obstacles) {
    std::vector<UiRect> blocks;
    for (const UiRect& o : obstacles) {
        UiRect clipped;
        if (Clip(o, area, clipped)) blocks.push_back(clipped);
    }
    // With area 0..10 square and one obstacle at 4..6 both ways, lefts are {0, 6} and rights {10,
    // 4}. The result is the strips below, above, left and right of it.
    std::vector<float> lefts{area.x}, rights{area.xMax()};
    for (const UiRect& b : blocks) {
        lefts.push_back(b.xMax());
        rights.push_back(b.x);
    }
    std::vector<UiRect> out;
    std::vector<std::pair<float, float>> taken;
    for (const float left : lefts) {
        for (const float right : rights) {
            if (right <= left) continue;
            taken.clear();
            for (const UiRect& b : blocks) {
                if (Overlaps(b.x, b.xMax(), left, right)) taken.emplace_back(b.y, b.yMax());
            }
            std::sort(taken.begin(), taken.end());
            float bottom = area.y;
            auto gap = [&](float top) {
                if (top > bottom && Stopped(left, bottom, top, -1, area, blocks) &&
                    Stopped(right, bottom, top, +1, area, blocks)) {
                    const UiRect r{left, bottom, right - left, top - bottom};
                    // Obstacles sharing an edge value repeat a pair, so the same rectangle can
                    // turn up again.
                    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
                }
            };
            for (const auto& [y0, y1] : taken) {
                gap(y0);
                // The max keeps a short span nested in a taller one from pulling the bottom back
                // down.
                bottom = std::max(bottom, y1);
            }
            gap(area.yMax());
        }
    }
    return out;
}

}  // namespace game
