/*
 * Tweens a float that is reached only through the caller's function pointers and context: Start
 * reads it with the getter, Apply writes the interpolated value with the setter.
 */
#include "platform/tween/ContextFloatKind.h"

#include "platform/tween/Interpolation.h"

namespace engine {

bool ContextFloatKind::Apply(TweenRecord& record, void* /*subject*/, float eased) {
    const auto& p = record.As<Payload>();
    p.setter(p.context, Interpolate(p.from, p.to, eased));
    // With no target to resolve, there is no failure to report.
    return true;
}

void ContextFloatKind::Start(TweenRecord& record, void* /*subject*/, ErasedFunction getter) {
    auto& p = record.As<Payload>();
    p.from = reinterpret_cast<Getter>(getter)(p.context);
}

float ContextFloatKind::Measure(const TweenRecord& record) {
    const auto& p = record.As<Payload>();
    return Distance(p.from, p.to);
}

const TweenKind ContextFloatKind::kind{&Apply, &Start, &Measure};

}  // namespace engine
