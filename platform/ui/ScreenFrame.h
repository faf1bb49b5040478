#pragma once

#include <optional>

#include "platform/engine/Vector3.h"
#include "platform/ui/UiRect.h"

namespace engine {

class Transform;

// Where an element's local units land on the screen: the pivot's screen point and the screen step of
// one local unit along x and y (rotation and scale of the whole canvas chain folded in).
struct ScreenFrame {
    Vector2 origin;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};

    static ScreenFrame Of(const Transform& transform);

    Vector2 ToScreen(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // Empty when the element is scaled to nothing in some direction.
    std::optional<Vector2> ToLocal(Vector2 screen) const;
    float scaleX() const { return axisX.Magnitude(); }
    float scaleY() const { return axisY.Magnitude(); }
    // Counter-clockwise, degrees.
    float rotationDegrees() const;
    // The screen-space bounds of a local rectangle.
    UiRect Bounds(const UiRect& local) const;
};

}  // namespace engine
