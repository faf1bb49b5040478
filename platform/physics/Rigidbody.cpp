/*
 * Keeps a body in PhysicsWorld's list from creation to destruction, so the step never meets a dead
 * pointer.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnCreate() {
    Engine::Current()->Service<PhysicsWorld>().bodies.Add(*this);
}

void Rigidbody::OnDestroy() {
    Engine::Current()->Service<PhysicsWorld>().bodies.Remove(*this);
}

}  // namespace engine
