#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Transform.h"

namespace engine {

// The world matrix of the parent asked for last, so that siblings (a model's thousands of voxels) share
// one walk up the tree when their parent moves.
struct ParentWorldMatrix {
    const Transform* parent = nullptr;
    std::uint64_t stamp = 0;
    Matrix4x4 world;

    const Matrix4x4& Of(const Transform& transform, std::uint64_t chainStamp) {
        if (&transform != parent || chainStamp != stamp) {
            world = transform.localToWorldMatrix();
            parent = &transform;
            stamp = chainStamp;
        }
        return world;
    }
};

// A transform's world matrix, rebuilt only when the transform or one of its ancestors has changed.
struct WorldMatrixCache {
    Matrix4x4 world;
    std::uint64_t stamp = 0;
    bool valid = false;

    const Matrix4x4& For(const Transform& transform, ParentWorldMatrix& parentWorld) {
        // Transform::hierarchyChangeStamp, written out: this runs for every renderer every frame.
        std::uint64_t parentStamp = 0;
        for (const Transform* t = transform.parent(); t; t = t->parent())
            parentStamp = std::max(parentStamp, t->changeStamp());
        const std::uint64_t now = std::max(parentStamp, transform.changeStamp());
        if (valid && now == stamp) return world;
        const Matrix4x4 local =
            Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
        world = transform.parent() ? parentWorld.Of(*transform.parent(), parentStamp) * local : local;
        stamp = now;
        valid = true;
        return world;
    }
};

}  // namespace engine
