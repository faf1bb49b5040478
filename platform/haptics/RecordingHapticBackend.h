#pragma once

#include <vector>

#include "platform/haptics/HapticBackend.h"
#include "platform/haptics/HapticEvent.h"

namespace engine {

// Plays nothing and keeps every request in order, for tests and the headless runner's dump.
class RecordingHapticBackend : public HapticBackend {
public:
    void PlayPattern(HapticPreset preset, std::span<const HapticPulse> pulses) override;
    void PlayConstant(float intensity, float sharpness, float duration) override;
    void Stop() override;

    const std::vector<HapticEvent>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    std::vector<HapticEvent> _events;
};

}  // namespace engine
