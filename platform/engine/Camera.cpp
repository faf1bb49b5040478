/*
 * Builds view and projection matrices from the transform, the lens fields and the screen size, and
 * maps points between world and screen with them. Nothing is cached, so a changed field or window
 * size counts from the next call.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

namespace engine {

Camera* Camera::main() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (Camera* c : e->activeScene().FindComponentsOfType<Camera>()) {
        if (c->isMain) return c;
    }
    return nullptr;
}

float Camera::aspect() const {
    // A screen of height 0 gives a square aspect instead of a division by zero.
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

Matrix4x4 Camera::viewMatrix() const { return Matrix4x4::View(transform().position(), transform().rotation()); }

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Matrix4x4 viewProj = projectionMatrix() * viewMatrix();
    const auto clip = viewProj.Multiply(world.x, world.y, world.z, 1.0f);
    // A w of exactly 0 has no projection; the tiny value keeps the divisions finite.
    const float w = clip[3] != 0 ? clip[3] : 1e-6f;
    const float ndcX = clip[0] / w;
    const float ndcY = clip[1] / w;
    const float depth = Vector3::Dot(world - transform().position(), transform().forward());
    // Maps -1..1 to pixels: on a screen 800 wide, ndcX 0.5 gives 0.75 * 800 = 600.
    return {(ndcX * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
            (ndcY * 0.5f + 0.5f) * static_cast<float>(Screen::height()), depth};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const float ndcX = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    const Matrix4x4 inverse = (projectionMatrix() * viewMatrix()).Inverse();
    // The same pixel is unprojected at two depths, and the ray starts at the first of these
    // points, not at the camera's position.
    const Vector3 nearPoint = inverse.MultiplyPoint({ndcX, ndcY, -1.0f});
    const Vector3 farPoint = inverse.MultiplyPoint({ndcX, ndcY, 1.0f});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

}  // namespace engine
