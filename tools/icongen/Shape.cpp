/*
 * Builds shapes as closures that map a point to a signed distance. Operators such as Union and
 * Outline own the shapes they wrap, so a combined shape is self-contained and can outlive its
 * parts. Moving and rotating apply the inverse change to the sampled point. Min and max keep the
 * sign right everywhere, but away from the edge the combined value may only be a bound on the true
 * distance.
 */
#include "tools/icongen/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace icongen {

namespace {

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 Minus(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Positive angles turn counter-clockwise, as y points up.
Vec2 Turn(Vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

}  // namespace

Shape Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return Length(Minus(p, centre)) - radius; };
}

Shape RoundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius) {
    return [=](Vec2 p) {
        // Symmetry folds the point into one quadrant, measured from a box shrunk by the corner
        // radius.
        const float qx = std::abs(p.x - centre.x) - (halfSize.x - cornerRadius);
        const float qy = std::abs(p.y - centre.y) - (halfSize.y - cornerRadius);
        // The first term acts outside the shrunk box, the second inside it. With half size 1 and
        // radius 0.375, the point (1, 0) gives qx = 0.375 and qy = -0.625, so 0.375 + 0 - 0.375 =
        // 0, exactly on the edge.
        return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) -
               cornerRadius;
    };
}

Shape Capsule(Vec2 from, Vec2 to, float radius) {
    return [=](Vec2 p) {
        const Vec2 pa = Minus(p, from), ba = Minus(to, from);
        // Position of the nearest point along the segment; clamping it makes the round ends. The
        // two end points must differ, or this divides by zero.
        const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        return Length({pa.x - ba.x * h, pa.y - ba.y * h}) - radius;
    };
}

Shape Polygon(std::vector<Vec2> corners, float rounding) {
    return [corners = std::move(corners), rounding](Vec2 p) {
        // Distance to the nearest edge, signed by the even-odd crossing rule.
        float nearest = Dot(Minus(p, corners[0]), Minus(p, corners[0]));
        bool inside = false;
        // j trails i and starts at the last corner, so the closing edge is included.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec2 e = Minus(corners[j], corners[i]);
            const Vec2 w = Minus(p, corners[i]);
            const float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            const Vec2 b = {w.x - e.x * h, w.y - e.y * h};
            nearest = std::min(nearest, Dot(b, b));
            // The strict comparison counts a corner level with the point for only one side, and it
            // guarantees that e.y is not zero in the division below.
            const bool crosses = (corners[i].y > p.y) != (corners[j].y > p.y);
            if (crosses && p.x < corners[i].x + (p.y - corners[i].y) * e.x / e.y) {
                inside = !inside;
            }
        }
        return (inside ? -1.0f : 1.0f) * std::sqrt(nearest) - rounding;
    };
}

Shape Arc(Vec2 centre, float radius, float thickness, float facingDegrees, float spanDegrees) {
    const float half = Radians(spanDegrees) / 2;
    // Where the arc ends after the turn, as a direction half the span away from +y.
    const Vec2 end = {std::sin(half), std::cos(half)};
    const float turn = Radians(90.0f - facingDegrees);
    return [=](Vec2 p) {
        // Turn the point so the arc is symmetric about +y, then fold it onto the right half.
        Vec2 q = Turn(Minus(p, centre), turn);
        q.x = std::abs(q.x);
        // Past the ray through the arc's end the nearest part is the round cap; within the span it
        // is the ring itself. For a span of 90 degrees the ray lies at 45, so any folded point
        // with x greater than y measures to the cap.
        const float d = end.y * q.x > end.x * q.y ? Length({q.x - end.x * radius, q.y - end.y * radius})
                                                  : std::abs(Length(q) - radius);
        return d - thickness / 2;
    };
}

Shape Star(Vec2 centre, float outerRadius, float innerRadius, float rounding) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = Radians(90.0f + 36.0f * static_cast<float>(i));
        // Polygon grows the outline by the rounding, so taking it off here makes the tips end at
        // outerRadius.
        const float r = (i % 2 == 0 ? outerRadius : innerRadius) - rounding;
        corners.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return Polygon(std::move(corners), rounding);
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
    // Negating the cut swaps its inside and outside, so max keeps points inside one shape and
    // outside the other.
    return [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Outline(Shape shape, float width) {
    // Half of the band lies on either side of the original edge.
    return [shape = std::move(shape), width](Vec2 p) { return std::abs(shape(p)) - width / 2; };
}

Shape Moved(Shape shape, Vec2 offset) {
    return [shape = std::move(shape), offset](Vec2 p) { return shape(Minus(p, offset)); };
}

Shape Rotated(Shape shape, Vec2 pivot, float degrees) {
    const float back = -Radians(degrees);
    return [shape = std::move(shape), pivot, back](Vec2 p) {
        const Vec2 q = Turn(Minus(p, pivot), back);
        return shape({q.x + pivot.x, q.y + pivot.y});
    };
}

}  // namespace icongen
