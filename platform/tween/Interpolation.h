#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {

// a·(1 − t) + b·t rather than a + (b − a)·t: it lands exactly on b at t = 1.
inline float Interpolate(float a, float b, float t) {
    return a * (1.0f - t) + b * t;
}
inline Vector2 Interpolate(const Vector2& a, const Vector2& b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t)};
}
inline Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t)};
}
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return t >= 1.0f ? b : Quaternion::Slerp(a, b, t);
}

// How far a speed-based tween travels; rotations measure in degrees.
inline float Distance(float a, float b) {
    return std::fabs(b - a);
}
inline float Distance(const Vector2& a, const Vector2& b) {
    return (b - a).Magnitude();
}
inline float Distance(const Vector3& a, const Vector3& b) {
    return (b - a).Magnitude();
}
inline float Distance(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(1.0f, std::fabs(Quaternion::Dot(a, b)));
    return 2.0f * std::acos(dot) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace engine
