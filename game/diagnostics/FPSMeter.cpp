/*
 * Keeps a fixed window of frame times, pushes the newest one each frame and writes the rate taken
 * from their mean to the label.
 */
#include "game/diagnostics/FPSMeter.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace game {

void FPSMeter::OnCreate() {
    // A negative size is clamped first, because the cast would turn it into a huge count.
    _deltaTimes.assign(static_cast<std::size_t>(std::max(_filterSize, 0)), 0.0f);
}

void FPSMeter::OnUpdate() {
    AddToFilter(engine::Time::deltaTime());
    engine::Text* text = _text.Get();
    if (!text) return;
    const float average = GetAverageDeltaTime();
    // No frame time yet to divide by: the rate is unbounded.
    text->text = average > 0 ? "FPS: " + std::to_string(std::lround(1.0f / average)) : "FPS: \u221E";
}

void FPSMeter::AddToFilter(float value) {
    if (_deltaTimes.empty()) return;
    std::shift_left(_deltaTimes.begin(), _deltaTimes.end(), 1);
    _deltaTimes.back() = value;
}

float FPSMeter::GetAverageDeltaTime() const {
    if (_deltaTimes.empty()) return 0.0f;
    // Unfilled slots count in the divisor: four slots holding one time of 0.02 average 0.005,
    // shown as 200.
    return std::accumulate(_deltaTimes.begin(), _deltaTimes.end(), 0.0f) /
           static_cast<float>(_deltaTimes.size());
}

}  // namespace game
