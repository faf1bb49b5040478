/*
 * Moves a transform along a straight line and adds parabolic hops to its height; Start reads where
 * it stands and Apply sets the position from eased progress.
 */
#include "platform/tween/JumpKind.h"

#include <cmath>

#include "platform/tween/Interpolation.h"
#include "platform/tween/TweenTarget.h"

namespace engine {

float JumpKind::ArcHeight(float t, std::int32_t jumps) {
    const float hops = t * static_cast<float>(jumps);
    // With 2 jumps, t = 0.25 gives f = 0.5 and height 1, while t = 0.5 gives f = 0, a landing.
    const float f = hops - std::floor(hops);
    return 4.0f * f * (1.0f - f);
}

bool JumpKind::Apply(TweenRecord& record, void* subject, float eased) {
    const auto& p = record.As<Payload>();
    Vector3 position = Interpolate(p.from, p.to, eased);
    position.y += p.power * ArcHeight(eased, p.jumps);
    SubjectAs<Transform>(subject).SetPosition(position);
    return true;
}

void JumpKind::Start(TweenRecord& record, void* subject, ErasedFunction /*getter*/) {
    record.As<Payload>().from = SubjectAs<Transform>(subject).position();
}

float JumpKind::Measure(const TweenRecord& record) {
    const auto& p = record.As<Payload>();
    return Distance(p.from, p.to);
}

const TweenKind JumpKind::kind{&Apply, &Start, &Measure};

}  // namespace engine
