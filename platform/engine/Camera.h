#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace engine {

// A perspective camera looking along its object's forward (+z). The first enabled camera tagged main
// is Camera::main(); the renderer draws through it and picking casts rays from it.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 500.0f;
    Color backgroundColor = Color::FromRgba8(0xBFE6FFFF);
    bool isMain = true;

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("backgroundColor", backgroundColor);
        v("isMain", isMain);
    }

    static Camera* main();

    float aspect() const;
    Matrix4x4 viewMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // Screen pixels with origin bottom-left; z is the distance in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
};

}  // namespace engine
