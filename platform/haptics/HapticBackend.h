#pragma once

#include <span>

#include "platform/haptics/HapticPreset.h"
#include "platform/haptics/HapticPulse.h"

namespace engine {

// Where vibrations go: a device, or a record for tests. Called on the main thread only.
class HapticBackend {
public:
    virtual ~HapticBackend() = default;

    virtual void PlayPattern(HapticPreset preset, std::span<const HapticPulse> pulses) = 0;
    virtual void PlayConstant(float intensity, float sharpness, float duration) = 0;
    virtual void Stop() = 0;
    // Once per frame, for backends that time a pattern's later pulses themselves.
    virtual void Update(float) {}
};

}  // namespace engine
