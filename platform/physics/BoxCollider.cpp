/*
 * Enters the collider in PhysicsWorld's list while it lives, and tests rays with a slab test in
 * the box's local space. OnCreate and OnDestroy pair up, so the list holds no destroyed collider.
 * Raycast writes its distance only on a hit.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointerPicking.h"

namespace engine {

void BoxCollider::OnCreate() {
    Engine::Current()->Service<PhysicsWorld>().colliders.Add(*this);
    // Presses reach colliders wherever there is one to reach.
    Engine::Current()->Service<PointerPicking>();
}

void BoxCollider::OnDestroy() {
    Engine::Current()->Service<PhysicsWorld>().colliders.Remove(*this);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Vector3 scale = transform().lossyScale();
    // A zero scale on one axis flattens the box, and its matrix has no inverse.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return false;
    // In the box's own space the box is axis-aligned; an affine map keeps the ray's parameter, so the
    // parameter found there is the world distance.
    const Matrix4x4 toLocal = transform().localToWorldMatrix().Inverse();
    const Vector3 origin = toLocal.MultiplyPoint(ray.origin);
    // Left unnormalised so the parameter survives scaling: at scale 2, a unit box at the origin
    // and a ray from z -5 along +z give origin -2.5, direction 0.5 and enter (-0.5 + 2.5) / 0.5 =
    // 4, the world distance.
    const Vector3 direction = toLocal.MultiplyPoint(ray.origin + ray.direction) - origin;
    const Vector3 half = size * 0.5f;
    const float lo[3] = {center.x - half.x, center.y - half.y, center.z - half.z};
    const float hi[3] = {center.x + half.x, center.y + half.y, center.z + half.z};
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    // Starting at 0 rejects boxes behind the origin, whose exit is negative.
    float enter = 0, exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: dividing would blow up, and only an origin between them
        // can hit.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        const float t1 = (lo[axis] - o[axis]) / d[axis];
        const float t2 = (hi[axis] - o[axis]) / d[axis];
        // A negative direction meets the hi face first, hence min and max.
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
        if (enter > exit) return false;
    }
    distance = enter;
    return true;
}

}  // namespace engine
