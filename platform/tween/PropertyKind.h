#pragma once

#include "platform/tween/Interpolation.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenTarget.h"

namespace engine {

template <class V>
struct ValuePair {
    V from;
    V to;
};

// A tween of one property named at compile time by an accessor:
//   struct { using Target = T; using Value = V; static V Get(const T&); static void Set(T&, const V&); };
// Target is a SceneObject, a Transform or a component; Value is float, Vector2, Vector3 or Quaternion.
template <class Accessor>
struct PropertyKind {
    using Target = typename Accessor::Target;
    using Value = typename Accessor::Value;

    static bool Apply(TweenRecord& record, void* subject, float eased) {
        const auto& values = record.As<ValuePair<Value>>();
        Accessor::Set(SubjectAs<Target>(subject), Interpolate(values.from, values.to, eased));
        return true;
    }
    static void Start(TweenRecord& record, void* subject, ErasedFunction /*getter*/) {
        record.As<ValuePair<Value>>().from = Accessor::Get(SubjectAs<Target>(subject));
    }
    static float Measure(const TweenRecord& record) {
        const auto& values = record.As<ValuePair<Value>>();
        return Distance(values.from, values.to);
    }
    static constexpr TweenKind kind{&Apply, &Start, &Measure};
};

}  // namespace engine
