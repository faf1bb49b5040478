/*
 * Forwards haptic requests to one process-wide backend, after checking the values of constant
 * haptics. Until SetBackend installs another, requests go to a recording backend, whose events
 * Recorded and ClearRecorded reach. Playing also asks the running engine for HapticsService, while
 * Update passes the frame time on to the backend.
 */
#include "platform/haptics/Haptics.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/HapticPatterns.h"
#include "platform/haptics/HapticsService.h"
#include "platform/haptics/RecordingHapticBackend.h"

namespace engine {
namespace {

struct HapticsState {
    std::unique_ptr<HapticBackend> backend = std::make_unique<RecordingHapticBackend>();
    // Non-owning view of backend, null when that is not a recorder. It must stay declared after
    // backend, since members are initialized in declaration order.
    RecordingHapticBackend* recording = static_cast<RecordingHapticBackend*>(backend.get());
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

// A pattern's later pulses need the per-frame step, so whoever plays one makes sure the frame loop gives it.
HapticBackend& PlayingBackend() {
    if (Engine* running = Engine::Current()) {
        running->Service<HapticsService>();
    }
    return *State().backend;
}

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

float ClampUnit(float value, const char* what) {
    if (value >= 0.0f && value <= 1.0f) {
        return value;
    }
    Debug::LogWarning(std::string("Haptics: ") + what + " " + Number(value) + " is outside 0..1; clamped.");
    // NaN fails both comparisons above and would pass through std::clamp unchanged, so it becomes
    // 0; 1.4 becomes 1.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void Haptics::SetBackend(std::unique_ptr<HapticBackend> backend) {
    HapticsState& state = State();
    // A null argument restores a fresh recorder, so the backend pointer can be used without a
    // check.
    state.backend = backend ? std::move(backend) : std::make_unique<RecordingHapticBackend>();
    state.recording = dynamic_cast<RecordingHapticBackend*>(state.backend.get());
}

void Haptics::PlayPreset(HapticPreset preset) {
    PlayingBackend().PlayPattern(preset, HapticPatterns::For(preset));
}

void Haptics::PlayConstant(float intensity, float sharpness, float duration) {
    // Written as a negation so that NaN is rejected along with zero and negative durations.
    if (!(duration > 0.0f)) {
        Debug::LogWarning("Haptics: a constant haptic needs a positive duration, got " + Number(duration) +
                          ".");
        return;
    }
    const float clampedIntensity = ClampUnit(intensity, "intensity");
    const float clampedSharpness = ClampUnit(sharpness, "sharpness");
    PlayingBackend().PlayConstant(clampedIntensity, clampedSharpness, duration);
}

void Haptics::Stop() {
    State().backend->Stop();
}

void Haptics::Update(double deltaSeconds) {
    State().backend->Update(static_cast<float>(deltaSeconds));
}

std::span<const HapticEvent> Haptics::Recorded() {
    const RecordingHapticBackend* recording = State().recording;
    // With a backend that does not record, the result is empty, just as when nothing was played.
    return recording ? std::span<const HapticEvent>(recording->Events()) : std::span<const HapticEvent>();
}

void Haptics::ClearRecorded() {
    if (RecordingHapticBackend* recording = State().recording) {
        recording->Clear();
    }
}

}  // namespace engine
