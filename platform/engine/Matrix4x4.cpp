/*
 * Builds and combines the transforms that take points from model space to OpenGL clip space.
 * Vectors are columns, so in a product the right-hand matrix applies first: projection * view *
 * model. The builders write through At(row, col) or straight into the column-major array, and
 * Multiply and MultiplyPoint apply the result to coordinates.
 */
#include "platform/engine/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

// The rotated, scaled axes become the first three columns and the translation the fourth, so a
// point is scaled, then rotated, then moved. With scale 2 on x, no rotation and t = (5, 0, 0), the
// point (1, 0, 0) lands on (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    const Vector3 ax = r * Vector3{s.x, 0, 0};
    const Vector3 ay = r * Vector3{0, s.y, 0};
    const Vector3 az = r * Vector3{0, 0, s.z};
    Matrix4x4 out;
    out.m = {ax.x, ax.y, ax.z, 0, ay.x, ay.y, ay.z, 0, az.x, az.y, az.z, 0, t.x, t.y, t.z, 1};
    return out;
}

// Maps eye-space z from -nearPlane to -1 and from -farPlane to 1 after the divide by w. With
// planes 1 and 3 the z row is (-2, -3): z = -3 gives 3, w is 3, and the result is 1. The planes
// must differ and aspect must not be zero.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovYDegrees * std::numbers::pi_v<float> / 360.0f);
    Matrix4x4 out;
    // Clears the default identity, whose 1 at (3, 3) would otherwise be added to w.
    out.m = {};
    out.At(0, 0) = f / aspect;
    out.At(1, 1) = f;
    out.At(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    out.At(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    out.At(3, 2) = -1.0f;
    return out;
}

Matrix4x4 Matrix4x4::View(const Vector3& position, const Quaternion& rotation) {
    // The camera looks along its local +z; OpenGL's eye space looks along -z, so x and z flip.
    const Vector3 r = rotation * Vector3::right();
    const Vector3 u = rotation * Vector3::up();
    const Vector3 f = rotation * Vector3::forward();
    Matrix4x4 out;
    // The rows are the camera's axes, which inverts a pure rotation by transposing it. Negating
    // two of them keeps the handedness.
    const Vector3 rows[3] = {-r, u, -f};
    for (int row = 0; row < 3; ++row) {
        out.At(row, 0) = rows[row].x;
        out.At(row, 1) = rows[row].y;
        out.At(row, 2) = rows[row].z;
        // Moves the camera position to the origin. An unrotated camera at z = -10 puts the world
        // origin at eye z = -10, which is in front of it.
        out.At(row, 3) = -Vector3::Dot(rows[row], position);
    }
    return out;
}

// Maps the box to -1..1 on each axis and keeps w at 1 from the identity. With left 0 and right
// 800, x = 800 gives 2 - 1 = 1. Opposite sides must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Matrix4x4 out;
    out.At(0, 0) = 2.0f / (right - left);
    out.At(1, 1) = 2.0f / (top - bottom);
    out.At(2, 2) = -2.0f / (farPlane - nearPlane);
    out.At(0, 3) = -(right + left) / (right - left);
    out.At(1, 3) = -(top + bottom) / (top - bottom);
    out.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(r, k) * o.At(k, c);
            out.At(r, c) = sum;
        }
    }
    return out;
}

// Returns raw homogeneous coordinates without dividing; pass w = 1 for a point and 0 for a
// direction, which ignores translation.
std::array<float, 4> Matrix4x4::Multiply(float x, float y, float z, float w) const {
    std::array<float, 4> out{};
    for (int r = 0; r < 4; ++r) out[static_cast<std::size_t>(r)] = At(r, 0) * x + At(r, 1) * y + At(r, 2) * z + At(r, 3) * w;
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const auto v = Multiply(p.x, p.y, p.z, 1.0f);
    // A w near zero would blow up the divide, so such points are returned undivided.
    const float w = std::fabs(v[3]) > 1e-12f ? v[3] : 1.0f;
    return {v[0] / w, v[1] / w, v[2] / w};
}

// Computes the adjugate, the transposed matrix of cofactors, and divides it by the determinant.
// This handles projections as well as affine transforms.
Matrix4x4 Matrix4x4::Inverse() const {
    const auto& a = m;
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first column of the matrix times the first row of the adjugate gives the determinant,
    // reusing cofactors already computed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 out;
    // A singular matrix yields identity, not an error. The limit is absolute, so a uniform scale
    // of 1e-7, with determinant 1e-21, also counts as singular.
    if (std::fabs(det) < 1e-20f) return out;
    det = 1.0f / det;
    for (std::size_t i = 0; i < 16; ++i) out.m[i] = inv[i] * det;
    return out;
}

}  // namespace engine
