#pragma once

#include <functional>
#include <vector>

namespace icongen {

struct Vec2 {
    float x = 0;
    float y = 0;
};

// A 2D shape as a signed distance: negative inside, positive outside, in icon units. An icon spans
// [-1, 1] on both axes, y up.
using Shape = std::function<float(Vec2)>;

Shape Circle(Vec2 centre, float radius);
Shape RoundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius);
Shape Capsule(Vec2 from, Vec2 to, float radius);
// Any simple polygon, corners in order; grow it by `rounding` for soft corners.
Shape Polygon(std::vector<Vec2> corners, float rounding = 0);
// An arc of a circle of `radius`, `thickness` thick with round ends, centred on the direction `facingDegrees`
// (0 = right, 90 = up) and spanning `spanDegrees`.
Shape Arc(Vec2 centre, float radius, float thickness, float facingDegrees, float spanDegrees);
// A five-pointed star pointing up.
Shape Star(Vec2 centre, float outerRadius, float innerRadius, float rounding);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// The band of `width` along the shape's edge.
Shape Outline(Shape shape, float width);
Shape Moved(Shape shape, Vec2 offset);
Shape Rotated(Shape shape, Vec2 pivot, float degrees);

}  // namespace icongen
