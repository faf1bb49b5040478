#pragma once

namespace engine {

// One buzz of a pattern. Times in seconds from the pattern's start; intensity and sharpness in 0..1
// (sharpness: 0 a soft rumble, 1 a crisp tap).
struct HapticPulse {
    float time = 0.0f;
    float intensity = 0.0f;
    float sharpness = 0.0f;
    float duration = 0.0f;

    friend bool operator==(const HapticPulse&, const HapticPulse&) = default;
};

}  // namespace engine
