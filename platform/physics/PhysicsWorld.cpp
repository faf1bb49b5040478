/*
 * Answers ray queries by a linear scan over the live colliders and moves the bodies once per tick.
 * Bodies do not consult colliders here.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : colliders.Get()) {
        if (!collider->isEnabledInHierarchy()) continue;
        float distance = 0;
        // The best hit so far becomes the limit, so farther boxes fail early; on a tie the first
        // one found stays.
        const float limit = nearest ? nearest->distance : maxDistance;
        if (collider->Raycast(ray, limit, distance) && (!nearest || distance < nearest->distance)) {
            nearest = RaycastHit{collider, distance, ray.GetPoint(distance)};
        }
    }
    return nearest;
}

void PhysicsWorld::Tick(FrameStage) {
    const float dt = Time::deltaTime();
    for (Rigidbody* body : bodies.Get()) {
        if (!body->isEnabledInHierarchy() || body->isKinematic) continue;
        // Velocity changes before position: from rest with dt 0.1, a body reaches -0.981 and moves
        // -0.0981 in the same step.
        if (body->useGravity) body->velocity += gravity * dt;
        Transform& t = body->transform();
        t.SetPosition(t.position() + body->velocity * dt);
    }
}

}  // namespace engine
