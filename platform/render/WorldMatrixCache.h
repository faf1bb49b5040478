#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Transform.h"

namespace engine {

// The change stamps of a transform: the highest of its ancestors', and that with its own.
struct WorldStamps {
    std::uint64_t parents = 0;
    std::uint64_t world = 0;

    // Transform::hierarchyChangeStamp, written out: this runs for every renderer every frame.
    static WorldStamps Of(const Transform& transform) {
        WorldStamps s;
        for (const Transform* t = transform.parent(); t; t = t->parent())
            s.parents = std::max(s.parents, t->changeStamp());
        s.world = std::max(s.parents, transform.changeStamp());
        return s;
    }
};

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

    const Matrix4x4& For(const Transform& transform, WorldStamps stamps, ParentWorldMatrix& parentWorld) {
        if (valid && stamps.world == stamp) return world;
        const Matrix4x4 local =
            Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
        world = transform.parent() ? parentWorld.Of(*transform.parent(), stamps.parents) * local : local;
        stamp = stamps.world;
        valid = true;
        return world;
    }
};

}  // namespace engine
