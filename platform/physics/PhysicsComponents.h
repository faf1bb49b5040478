#pragma once

namespace engine {

// Registers the box collider and the rigid body.
void RegisterPhysicsComponents();

}  // namespace engine
