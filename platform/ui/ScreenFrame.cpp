/*
 * Maps points between an element's local units and the screen through one origin and two axis
 * vectors. Of samples these from the transform's matrix, and the other methods derive everything
 * from them.
 */
#include "platform/ui/ScreenFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Transform.h"

namespace engine {

ScreenFrame ScreenFrame::Of(const Transform& transform) {
    const Matrix4x4 m = transform.localToWorldMatrix();
    // Subtracting the mapped origin takes the translation out, so x and y keep only rotation,
    // scale and skew.
    const Vector3 o = m.MultiplyPoint({0, 0, 0});
    const Vector3 x = m.MultiplyPoint({1, 0, 0}) - o;
    const Vector3 y = m.MultiplyPoint({0, 1, 0}) - o;
    return {{o.x, o.y}, {x.x, x.y}, {y.x, y.y}};
}

std::optional<Vector2> ScreenFrame::ToLocal(Vector2 screen) const {
    // Solves origin + axisX * a + axisY * b = screen. With origin (10, 10) and axes (2, 0) and (0,
    // 2), screen (14, 16) gives d = (4, 6), det = 4 and local (2, 3).
    const float det = axisX.x * axisY.y - axisY.x * axisX.y;
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const Vector2 d = screen - origin;
    return Vector2{(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
}

float ScreenFrame::rotationDegrees() const {
    return std::atan2(axisX.y, axisX.x) * 180.0f / std::numbers::pi_v<float>;
}

UiRect ScreenFrame::Bounds(const UiRect& local) const {
    // Under rotation any corner can be the outermost one, so all four are mapped.
    const Vector2 corners[] = {ToScreen({local.x, local.y}), ToScreen({local.xMax(), local.y}),
                               ToScreen({local.x, local.yMax()}), ToScreen({local.xMax(), local.yMax()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
