#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {

// One live particle, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Quaternion rotation;
    Vector3 spinAxis = Vector3::up();
    float spinSpeed = 0;  // degrees per second
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();

    float lifeFraction() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

}  // namespace engine
