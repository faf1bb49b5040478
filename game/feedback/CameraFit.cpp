#include "game/feedback/CameraFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace game {
namespace {

using engine::Vector3;

// The nearest a point may come to the camera, in front of it.
constexpr float kNearest = 0.5f;
constexpr int kSearchSteps = 40;

struct Axes {
    Vector3 right, up, forward;
};

// An interval of camera offsets along one screen axis.
struct Span {
    float low = -std::numeric_limits<float>::infinity();
    float high = std::numeric_limits<float>::infinity();
    bool empty() const { return low > high; }
    float middle() const { return (low + high) * 0.5f; }
};

// For a camera `distance` behind `centre` (along forward), the sideways and upward offsets that keep every
// point inside the target. A point q projects to screen x = W/2 + k (q.right - u) / (q.forward + d), so
// each edge of the target bounds u linearly; likewise v on the upward axis.
struct Offsets {
    Span u, v;
    bool empty() const { return u.empty() || v.empty(); }
};

Offsets OffsetsAt(std::span<const Vector3> points, const Vector3& centre, const Axes& axes, float distance,
                  const float (&edges)[4]) {
    Offsets out;
    for (const Vector3& p : points) {
        const Vector3 q = p - centre;
        const float depth = Vector3::Dot(q, axes.forward) + distance;
        const float x = Vector3::Dot(q, axes.right);
        const float y = Vector3::Dot(q, axes.up);
        out.u.low = std::max(out.u.low, x - edges[1] * depth);
        out.u.high = std::min(out.u.high, x - edges[0] * depth);
        out.v.low = std::max(out.v.low, y - edges[3] * depth);
        out.v.high = std::min(out.v.high, y - edges[2] * depth);
    }
    return out;
}

// The middle of the points' screen extent along one axis (in slope units) for an offset of the camera.
float MiddleAt(std::span<const Vector3> points, const Vector3& centre, const Axes& axes, float distance,
               const Vector3& axis, float offset) {
    float low = std::numeric_limits<float>::infinity(), high = -low;
    for (const Vector3& p : points) {
        const Vector3 q = p - centre;
        const float slope = (Vector3::Dot(q, axis) - offset) / (Vector3::Dot(q, axes.forward) + distance);
        low = std::min(low, slope);
        high = std::max(high, slope);
    }
    return (low + high) * 0.5f;
}

// The offset in `span` that puts the points' screen middle at `wanted`: the middle falls as the offset
// grows, and every offset in the span keeps the points inside the target.
float Centred(std::span<const Vector3> points, const Vector3& centre, const Axes& axes, float distance,
              const Vector3& axis, Span span, float wanted) {
    for (int i = 0; i < kSearchSteps && span.high - span.low > 1e-5f; ++i) {
        const float mid = span.middle();
        if (MiddleAt(points, centre, axes, distance, axis, mid) > wanted) {
            span.low = mid;
        } else {
            span.high = mid;
        }
    }
    return span.middle();
}

}  // namespace

std::optional<CameraFit> FitCamera(std::span<const Vector3> points, const engine::Quaternion& rotation,
                                   float fieldOfView, engine::Vector2 screen, const engine::UiRect& target) {
    if (points.empty() || screen.x <= 0 || screen.y <= 0 || target.width <= 0 || target.height <= 0)
        return std::nullopt;
    // The view's x runs against the camera's local right (see Matrix4x4::View).
    const Axes axes{-(rotation * Vector3::right()), rotation * Vector3::up(), rotation * Vector3::forward()};
    Vector3 centre{0, 0, 0};
    for (const Vector3& p : points) centre = centre + p;
    centre = centre * (1.0f / static_cast<float>(points.size()));

    const float k = screen.y * 0.5f / std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    // The target's edges as slopes x / depth (left, right) and y / depth (bottom, top).
    const float edges[4] = {(target.x - screen.x * 0.5f) / k, (target.xMax() - screen.x * 0.5f) / k,
                            (target.y - screen.y * 0.5f) / k, (target.yMax() - screen.y * 0.5f) / k};

    // Every point in front of the camera at the nearest distance tried.
    float nearest = -std::numeric_limits<float>::infinity();
    for (const Vector3& p : points) nearest = std::max(nearest, kNearest - Vector3::Dot(p - centre, axes.forward));
    float far = std::max(nearest, 1.0f) * 2.0f;
    for (int i = 0; i < 60 && OffsetsAt(points, centre, axes, far, edges).empty(); ++i) far *= 2.0f;
    if (OffsetsAt(points, centre, axes, far, edges).empty()) return std::nullopt;
    // The offsets that fit only widen with distance, so the nearest fitting distance is a bisection away.
    float low = nearest;
    if (!OffsetsAt(points, centre, axes, low, edges).empty()) far = low;
    for (int i = 0; i < kSearchSteps && far - low > 1e-4f; ++i) {
        const float mid = (low + far) * 0.5f;
        if (OffsetsAt(points, centre, axes, mid, edges).empty()) {
            low = mid;
        } else {
            far = mid;
        }
    }
    const Offsets offsets = OffsetsAt(points, centre, axes, far, edges);
    const float u = Centred(points, centre, axes, far, axes.right, offsets.u, (edges[0] + edges[1]) * 0.5f);
    const float v = Centred(points, centre, axes, far, axes.up, offsets.v, (edges[2] + edges[3]) * 0.5f);
    const Vector3 position = centre - axes.forward * far + axes.right * u + axes.up * v;
    return CameraFit{position, far};
}

}  // namespace game
