#pragma once

#include <cstdint>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Transform.h"

namespace engine {

// A transform's world matrix, rebuilt only when the transform or one of its ancestors has changed.
struct WorldMatrixCache {
    Matrix4x4 world;
    std::uint64_t stamp = 0;
    bool valid = false;

    const Matrix4x4& For(const Transform& transform) {
        const std::uint64_t now = transform.hierarchyChangeStamp();
        if (!valid || now != stamp) {
            world = transform.localToWorldMatrix();
            stamp = now;
            valid = true;
        }
        return world;
    }
};

}  // namespace engine
