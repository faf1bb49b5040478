#pragma once

#include "platform/engine/Singleton.h"
#include "platform/haptics/HapticPreset.h"

namespace game {

class GameController;

// Every vibration of the game goes through here: dropped while muted, and a preset requested within
// minimumDurationBetweenHaptics of the last one played is dropped too.
class HapticFeedbackController : public engine::Singleton<HapticFeedbackController> {
public:
    float continuesHapticIntensity = 1.0f;
    float continuesHapticSharpness = 0.5f;
    // Zero or less turns the throttle off.
    float minimumDurationBetweenHaptics = 0.05f;
    bool isContinuousHapticRunning = false;
    bool mute = false;

    template <class V>
    void Fields(V& v) {
        v("continuesHapticIntensity", continuesHapticIntensity);
        v("continuesHapticSharpness", continuesHapticSharpness);
        v("minimumDurationBetweenHaptics", minimumDurationBetweenHaptics);
        v("isContinuousHapticRunning", isContinuousHapticRunning);
        v("mute", mute);
    }

    void OnStart() override;
    void OnUpdate() override;

    void VibrateSelection();
    void VibrateSuccess();
    void VibrateWarning();
    void VibrateFailure();
    void VibrateLight();
    void VibrateMedium();
    void VibrateHeavy();
    void VibrateRigid();
    void VibrateSoft();

    // Bypasses the throttle; dropped while muted.
    void VibrateContinuous(float duration, float intensity, float sharpness);
    void StopContinuesHaptic();
    // Flips `mute`; turning it on also stops a continuous haptic.
    void MuteHaptic();

private:
    void Vibrate(engine::HapticPreset preset);

    engine::ComponentHandle<GameController> _gameController;
    // Game time kept in double, as the clock keeps it.
    double _lastHapticTime = 0.0;
    float _continuousHapticMinTime = 0.25f;
    double _lastOrderTime = 0.0;
};

}  // namespace game
