#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

// How a tween's progress maps onto its value. OutQuad is the default of every tween (sequences: Linear).
enum class Ease : std::uint8_t { Linear, OutQuad, OutBounce, OutBack, InOutSine };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

inline float EaseLinear(float t) {
    return t;
}

inline float EaseOutQuad(float t) {
    return t * (2.0f - t);
}

inline float EaseOutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Overshoots by the customary 1.70158 before settling.
inline float EaseOutBack(float t) {
    constexpr float overshoot = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

inline float EaseInOutSine(float t) {
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
}

// For progress already inside [0, 1]: the per-frame path of a tween in the middle of a cycle.
inline float EvaluateInside(Ease ease, float t) {
    // The default ease first, on the straight path.
    if (ease == Ease::OutQuad) [[likely]] return EaseOutQuad(t);
    switch (ease) {
        case Ease::Linear:
            return EaseLinear(t);
        case Ease::OutQuad:
            return EaseOutQuad(t);
        case Ease::OutBounce:
            return EaseOutBounce(t);
        case Ease::OutBack:
            return EaseOutBack(t);
        case Ease::InOutSine:
            return EaseInOutSine(t);
    }
    return t;
}

// Every ease meets 0 at 0 and 1 at 1 exactly, so a finished tween lands on its end value.
inline float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return EvaluateInside(ease, t);
}

}  // namespace engine
