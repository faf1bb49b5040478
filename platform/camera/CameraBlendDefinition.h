#pragma once

namespace engine {

enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, Linear = 2 };

// How the brain moves from one live virtual camera to the next.
struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 1;  // seconds

    template <class V>
    void Fields(V& v) {
        v("style", style);
        v("time", time);
    }

    // The share of the way done at `t` (0..1 of the time).
    float Evaluate(float t) const;
};

}  // namespace engine
