#pragma once

#include "platform/tween/TweenRecord.h"

namespace engine {

// A float outside the scene, written through a setter with a context pointer that the caller keeps
// alive for as long as the tween runs. One indirect call per frame and no target to look up.
struct ContextFloatKind {
    using Getter = float (*)(const void* context);
    using Setter = void (*)(void* context, float value);

    struct Payload {
        float from;
        float to;
        void* context;
        Setter setter;
    };

    static bool Apply(TweenRecord& record, void* subject, float eased);
    static void Start(TweenRecord& record, void* subject, ErasedFunction getter);
    static float Measure(const TweenRecord& record);
    static const TweenKind kind;
};

}  // namespace engine
