/*
 * Turns calls that start a tween into one new entry in the running engine's TweenService and
 * returns its handle. The transform shortcuts go through Property with a compile-time accessor,
 * while Jump and the context form of To build their payloads here. Starters use TweenService::Get,
 * which makes the service on first use, and return an empty handle when there is none. Kill and
 * liveCount use Find, so asking never creates a service.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

#include "platform/tween/JumpKind.h"
#include "platform/tween/TransformAccessors.h"

namespace engine {

namespace access = transform_accessors;

TweenHandle Tweens::Move(Transform& target, const Vector3& end, float duration) {
    return Property<access::Position>(target, end, duration);
}

TweenHandle Tweens::MoveX(Transform& target, float end, float duration) {
    return Property<access::PositionAxis<0>>(target, end, duration);
}

TweenHandle Tweens::MoveY(Transform& target, float end, float duration) {
    return Property<access::PositionAxis<1>>(target, end, duration);
}

TweenHandle Tweens::MoveZ(Transform& target, float end, float duration) {
    return Property<access::PositionAxis<2>>(target, end, duration);
}

TweenHandle Tweens::LocalMoveY(Transform& target, float end, float duration) {
    return Property<access::LocalPositionY>(target, end, duration);
}

TweenHandle Tweens::LocalRotate(Transform& target, const Vector3& end, float duration, RotateMode mode) {
    // FullAngle passes the angles on as plain numbers, so 360 stays distinct from 0. The other
    // mode goes through a quaternion, where both are the same rotation.
    if (mode == RotateMode::FullAngle) return Property<access::LocalEulerAngles>(target, end, duration);
    return Property<access::LocalRotation>(target, Quaternion::Euler(end), duration);
}

TweenHandle Tweens::Scale(Transform& target, const Vector3& end, float duration) {
    return Property<access::LocalScale>(target, end, duration);
}

TweenHandle Tweens::ScaleY(Transform& target, float end, float duration) {
    return Property<access::LocalScaleY>(target, end, duration);
}

TweenHandle Tweens::Jump(Transform& target, const Vector3& end, float power, int jumps, float duration) {
    TweenService* service = TweenService::Get();
    if (!service) return {};
    // `end` also fills the start slot until the real start is read. A jump count below 1 is
    // raised, so 0 or -2 still gives one arc.
    return service->Create(JumpKind::kind, TargetKind::Object, TargetIdOf(target), nullptr,
                           JumpKind::Payload{end, end, power, std::max(1, jumps)}, duration);
}

TweenHandle Tweens::To(ContextFloatKind::Getter getter, ContextFloatKind::Setter setter, void* context,
                       float end, float duration) {
    // Checked before Get, so a call that lacks a function leaves no service behind.
    if (!getter || !setter) {
        Debug::LogError("Tweens::To needs a getter and a setter");
        return {};
    }
    TweenService* service = TweenService::Get();
    if (!service) return {};
    // With no target to resolve, no scene object's death ends this tween. The getter must be cast
    // back to its exact type before it is called.
    return service->Create(ContextFloatKind::kind, TargetKind::None, {},
                           reinterpret_cast<ErasedFunction>(getter),
                           ContextFloatKind::Payload{end, end, context, setter}, duration);
}

SequenceHandle Tweens::Sequence() {
    TweenService* service = TweenService::Get();
    return service ? SequenceHandle(service->CreateSequence()) : SequenceHandle();
}

int Tweens::Kill(std::string_view id) {
    TweenService* service = TweenService::Find();
    return service ? service->Kill(id) : 0;
}

std::size_t Tweens::liveCount() {
    const TweenService* service = TweenService::Find();
    return service ? service->liveCount() : 0;
}

}  // namespace engine
