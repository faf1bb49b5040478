#pragma once

#include <functional>

#include "platform/tween/TweenRecord.h"

namespace engine {

// One place on a sequence's timeline: a child tween (kind set) or a callback (kind null).
struct SequenceEntry {
    TweenRecord record;  // the child's own timing and value, driven by the sequence
    const TweenKind* kind = nullptr;
    ErasedFunction getter = nullptr;
    std::function<void()> callback;  // the child's completion, or the callback itself
    float start = 0;
    float span = 0;          // the child's whole length over all its cycles
    float shown = kAtStart;  // child time last shown (a callback: 0 once fired)
    bool started = false;    // the child has read its start value
    static constexpr float kAtStart = -1;
};

}  // namespace engine
