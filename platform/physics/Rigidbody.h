#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace engine {

// A body that the physics step moves by its velocity every frame. There are no contacts: bodies pass
// through each other and through colliders.
class Rigidbody : public Component {
public:
    Vector3 velocity;  // world units per second
    // Off by default: with nothing to land on, gravity would only make bodies fall for ever.
    bool useGravity = false;
    // Moved only by code; the physics step leaves it alone.
    bool isKinematic = false;

    template <class V>
    void Fields(V& v) {
        v("velocity", velocity);
        v("useGravity", useGravity);
        v("isKinematic", isKinematic);
    }

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace engine
