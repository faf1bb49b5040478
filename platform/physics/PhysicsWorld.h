#pragma once

#include <optional>

#include "platform/engine/EngineService.h"
#include "platform/engine/LiveComponents.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace engine {

class BoxCollider;
class Rigidbody;

struct RaycastHit {
    BoxCollider* collider = nullptr;  // valid for the call that returned it
    float distance = 0;
    Vector3 point;
};

// The colliders and bodies of the running engine: ray queries against the colliders, and the physics
// step of the frame, which moves every body by its velocity.
class PhysicsWorld : public EngineService {
public:
    Vector3 gravity{0, -9.81f, 0};
    LiveComponents<BoxCollider> colliders;
    LiveComponents<Rigidbody> bodies;

    // The nearest active, enabled collider the ray enters within maxDistance.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e6f) const;
    void Tick(FrameStage stage) override;
};

}  // namespace engine
