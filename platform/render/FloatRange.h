#pragma once

namespace engine {

// A value picked anew for each particle, uniformly between min and max.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Lerp(float t) const { return min + (max - min) * t; }

    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
    }
};

}  // namespace engine
