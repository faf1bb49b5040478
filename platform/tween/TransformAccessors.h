#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace engine::transform_accessors {

// The transform properties the shortcuts animate, in the accessor form PropertyKind reads.

struct Position {
    using Target = Transform;
    using Value = Vector3;
    static Vector3 Get(const Transform& t) { return t.position(); }
    static void Set(Transform& t, const Vector3& v) { t.SetPosition(v); }
};

// One world axis (0 x, 1 y, 2 z); the other two keep whatever they are when the frame writes.
template <int Axis>
struct PositionAxis {
    using Target = Transform;
    using Value = float;
    static float& Component(Vector3& v) { return Axis == 0 ? v.x : Axis == 1 ? v.y : v.z; }
    static float Get(const Transform& t) {
        Vector3 p = t.position();
        return Component(p);
    }
    static void Set(Transform& t, const float& v) {
        Vector3 p = t.position();
        Component(p) = v;
        t.SetPosition(p);
    }
};

struct LocalPositionY {
    using Target = Transform;
    using Value = float;
    static float Get(const Transform& t) { return t.localPosition().y; }
    static void Set(Transform& t, const float& v) {
        Vector3 p = t.localPosition();
        p.y = v;
        t.SetLocalPosition(p);
    }
};

struct LocalRotation {
    using Target = Transform;
    using Value = Quaternion;
    static Quaternion Get(const Transform& t) { return t.localRotation(); }
    static void Set(Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }
};

// Euler angles interpolated as numbers, so a tween can turn through 360 degrees and more.
struct LocalEulerAngles {
    using Target = Transform;
    using Value = Vector3;
    static Vector3 Get(const Transform& t) { return t.localEulerAngles(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }
};

struct LocalScale {
    using Target = Transform;
    using Value = Vector3;
    static Vector3 Get(const Transform& t) { return t.localScale(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalScale(v); }
};

struct LocalScaleY {
    using Target = Transform;
    using Value = float;
    static float Get(const Transform& t) { return t.localScale().y; }
    static void Set(Transform& t, const float& v) {
        Vector3 s = t.localScale();
        s.y = v;
        t.SetLocalScale(s);
    }
};

}  // namespace engine::transform_accessors
