#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/CallbackKind.h"
#include "platform/tween/ContextFloatKind.h"
#include "platform/tween/PropertyKind.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenService.h"
#include "platform/tween/TweenTarget.h"

namespace engine {

// Starting tweens. Each tween starts from the value it reads when it first advances (after its delay),
// eases out-quad unless told otherwise, and dies with the object its target belongs to:
//   Tweens::Move(transform, end, 0.5f).WithEase(Ease::OutBack).WithDelay(0.1f).OnComplete(fn);
// Other libraries add their own shortcuts through Property (a compile-time accessor, the fast path) or
// To (plain getter and setter functions) on their own components.
class Tweens {
public:
    // World position, whole or one axis.
    static TweenHandle Move(Transform& target, const Vector3& end, float duration);
    static TweenHandle MoveX(Transform& target, float end, float duration);
    static TweenHandle MoveY(Transform& target, float end, float duration);
    static TweenHandle MoveZ(Transform& target, float end, float duration);
    static TweenHandle LocalMoveY(Transform& target, float end, float duration);
    // To local Euler angles in degrees.
    static TweenHandle LocalRotate(Transform& target, const Vector3& end, float duration,
                                   RotateMode mode = RotateMode::Shortest);
    static TweenHandle Scale(Transform& target, const Vector3& end, float duration);
    static TweenHandle ScaleY(Transform& target, float end, float duration);
    // Hops to a world position in `jumps` arcs of height `power` above the straight path.
    static TweenHandle Jump(Transform& target, const Vector3& end, float power, int jumps, float duration);

    // A float outside the scene: the caller keeps `context` alive while the tween runs.
    static TweenHandle To(ContextFloatKind::Getter getter, ContextFloatKind::Setter setter, void* context,
                          float end, float duration);
    // A float, Vector2 or Vector3 of a scene object, its transform or a component, through plain functions
    // (captureless lambdas do): Tweens::To(lens, [](const Lens& l) { return l.fov; },
    //                                      [](Lens& l, float v) { l.fov = v; }, 60.0f, 0.5f);
    template <TweenTargetType T>
    static TweenHandle To(T& target, std::type_identity_t<float (*)(const T&)> getter,
                          std::type_identity_t<void (*)(T&, float)> setter, float end, float duration) {
        return ToValue<T, float>(target, getter, setter, end, duration);
    }
    template <TweenTargetType T>
    static TweenHandle To(T& target, std::type_identity_t<Vector2 (*)(const T&)> getter,
                          std::type_identity_t<void (*)(T&, Vector2)> setter, const Vector2& end,
                          float duration) {
        return ToValue<T, Vector2>(target, getter, setter, end, duration);
    }
    template <TweenTargetType T>
    static TweenHandle To(T& target, std::type_identity_t<Vector3 (*)(const T&)> getter,
                          std::type_identity_t<void (*)(T&, Vector3)> setter, const Vector3& end,
                          float duration) {
        return ToValue<T, Vector3>(target, getter, setter, end, duration);
    }
    // A property named by an accessor type (see PropertyKind.h); no indirect call beyond the tween's own.
    template <class Accessor>
    static TweenHandle Property(typename Accessor::Target& target, const typename Accessor::Value& end,
                                float duration) {
        TweenService* service = TweenService::Get();
        if (!service) return {};
        using Target = typename Accessor::Target;
        return service->Create(PropertyKind<Accessor>::kind, TargetKindOf<Target>(), TargetIdOf(target),
                               nullptr, ValuePair<typename Accessor::Value>{end, end}, duration);
    }

    static SequenceHandle Sequence();
    // Kills every tween with this id, without completing; returns how many.
    static int Kill(std::string_view id);
    // Tweens waiting or playing in the running engine.
    static std::size_t liveCount();

private:
    template <class T, class V>
    static TweenHandle ToValue(T& target, V (*getter)(const T&), void (*setter)(T&, V), const V& end,
                               float duration) {
        if (!getter || !setter) {
            Debug::LogError("Tweens::To needs a getter and a setter");
            return {};
        }
        TweenService* service = TweenService::Get();
        if (!service) return {};
        return service->Create(CallbackKind<T, V>::kind, TargetKindOf<T>(), TargetIdOf(target),
                               reinterpret_cast<ErasedFunction>(getter),
                               CallbackPayload<V>{end, end, reinterpret_cast<ErasedFunction>(setter)},
                               duration);
    }
};

}  // namespace engine
