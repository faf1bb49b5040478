/*
 * Sends vibration requests to the platform's haptics after checking the mute flag and, for
 * presets, the time since the last one played. The named preset methods all pass through Vibrate,
 * so they share a single time window whatever their strength. The mute choice is read from the
 * game data at start and written back whenever it is toggled.
 */
#include "game/feedback/HapticFeedbackController.h"

#include "game/core/GameController.h"
#include "platform/engine/Time.h"
#include "platform/haptics/Haptics.h"

namespace game {

void HapticFeedbackController::OnStart() {
    _gameController = GameController::Request();
    // The record can only turn muting on here: a stored false leaves the component's own `mute`
    // value as it was.
    if (const GameController* game = _gameController.Get(); game && game->GetGameData().hapticMuted) {
        mute = true;
        StopContinuesHaptic();
    }
}

void HapticFeedbackController::OnUpdate() {
    if (isContinuousHapticRunning &&
        engine::Time::timeAsDouble() - _lastOrderTime > _continuousHapticMinTime) {
        StopContinuesHaptic();
    }
}

void HapticFeedbackController::VibrateSelection() {
    Vibrate(engine::HapticPreset::Selection);
}
void HapticFeedbackController::VibrateSuccess() {
    Vibrate(engine::HapticPreset::Success);
}
void HapticFeedbackController::VibrateWarning() {
    Vibrate(engine::HapticPreset::Warning);
}
void HapticFeedbackController::VibrateFailure() {
    Vibrate(engine::HapticPreset::Failure);
}
void HapticFeedbackController::VibrateLight() {
    Vibrate(engine::HapticPreset::LightImpact);
}
void HapticFeedbackController::VibrateMedium() {
    Vibrate(engine::HapticPreset::MediumImpact);
}
void HapticFeedbackController::VibrateHeavy() {
    Vibrate(engine::HapticPreset::HeavyImpact);
}
void HapticFeedbackController::VibrateRigid() {
    Vibrate(engine::HapticPreset::RigidImpact);
}
void HapticFeedbackController::VibrateSoft() {
    Vibrate(engine::HapticPreset::SoftImpact);
}

void HapticFeedbackController::VibrateContinuous(float duration, float intensity, float sharpness) {
    if (mute) return;
    // PlayConstant takes the duration last, this method takes it first. All three are floats, so a
    // mix-up would compile.
    engine::Haptics::PlayConstant(intensity, sharpness, duration);
}

void HapticFeedbackController::StopContinuesHaptic() {
    engine::Haptics::Stop();
    isContinuousHapticRunning = false;
}

void HapticFeedbackController::MuteHaptic() {
    mute = !mute;
    // Kept in the record like the sound toggle, so the choice outlives the run (saved at the next save
    // moment).
    if (GameController* game = _gameController.Get()) game->GetGameData().hapticMuted = mute;
    if (mute) StopContinuesHaptic();
}

// With a window of 0.05 and a preset played at 10.00, a request at 10.03 is dropped and one at
// 10.06 plays.
void HapticFeedbackController::Vibrate(engine::HapticPreset preset) {
    if (mute) return;
    // Subtracting in double before narrowing keeps short gaps exact even when the clock has grown
    // large.
    const double now = engine::Time::timeAsDouble();
    // The gap is compared in float so that a request exactly one window later plays despite rounding of the
    // clock.
    if (minimumDurationBetweenHaptics > 0 &&
        static_cast<float>(now - _lastHapticTime) < minimumDurationBetweenHaptics) {
        return;
    }
    engine::Haptics::PlayPreset(preset);
    // Set only when something played. If dropped requests moved it too, a steady stream closer
    // than the window would stay silent after its first.
    _lastHapticTime = now;
}

}  // namespace game
