#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

// A hop of a transform's world position: straight from start to end, plus `jumps` parabolic arcs of
// height `power` on the world y axis.
struct JumpKind {
    struct Payload {
        Vector3 from;
        Vector3 to;
        float power;
        std::int32_t jumps;
    };

    // Height of the arcs at progress t: 0 at each landing, 1 at each peak.
    static float ArcHeight(float t, std::int32_t jumps);

    static bool Apply(TweenRecord& record, void* subject, float eased);
    static void Start(TweenRecord& record, void* subject, ErasedFunction getter);
    static float Measure(const TweenRecord& record);
    static const TweenKind kind;
};

}  // namespace engine
