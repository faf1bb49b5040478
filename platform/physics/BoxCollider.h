#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace engine {

// A box in the object's local space that pointer rays can hit. It turns and scales with its transform.
class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("size", size);
    }

    void OnCreate() override;
    void OnDestroy() override;

    // The world distance along the ray to where it enters the box (0 when it starts inside), if it does
    // within maxDistance.
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const;
};

}  // namespace engine
