#include "platform/haptics/WebHapticBackend.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "platform/haptics/VibrationPattern.h"

namespace {

// navigator.vibrate returns false or throws where it is refused; neither matters to the game.
EM_JS(void, voxelsort_vibrate, (const int* pattern, int count), {
    if (!navigator.vibrate) return;
    try {
        navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
    } catch (e) {
    }
});

void Vibrate(const std::vector<int>& pattern) {
    // An empty pattern stops a running one, as navigator.vibrate([]) does.
    voxelsort_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace

namespace engine {

void WebHapticBackend::PlayPattern(HapticPreset, std::span<const HapticPulse> pulses) {
    const std::vector<int> pattern = VibrationPattern(pulses);
    if (!pattern.empty()) Vibrate(pattern);
}

void WebHapticBackend::PlayConstant(float intensity, float, float duration) {
    const HapticPulse pulse{0.0f, intensity, 0.0f, duration};
    const std::vector<int> pattern = VibrationPattern(std::span<const HapticPulse>(&pulse, 1));
    if (!pattern.empty()) Vibrate(pattern);
}

void WebHapticBackend::Stop() { Vibrate({}); }

}  // namespace engine
