/*
 * Ties each feedback component type to a string name in the shared registry, along with the
 * methods that can be bound by name. The strings are written by hand beside the types and member
 * pointers, so the compiler checks the pointers but not the spelling of the names. Headers such as
 * GameSounds.h only forward-declare engine::Button, and the full type comes in through the
 * includes here.
 */
#include "game/feedback/FeedbackComponents.h"

#include "game/feedback/CameraController.h"
#include "game/feedback/GameSounds.h"
#include "game/feedback/HapticFeedbackController.h"
#include "game/feedback/JoystickTutorial.h"
#include "game/feedback/MoneyParticleController.h"
#include "game/feedback/ScreenFraming.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/Star.h"
#include "game/feedback/StarController.h"
#include "game/feedback/Tutorial.h"
#include "platform/audio/AudioClipField.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {

void RegisterFeedbackComponents() {
    // The reference matters: registrations must land in the shared registry, and a plain auto
    // would ask for a copy of it.
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<CameraController>("CameraController");
    // VibrateContinuous has no name here because it needs three arguments from its caller.
    // MuteHaptic takes none and flips the state, so binding it twice to one event would cancel
    // itself out.
    registry.Register<HapticFeedbackController>("HapticFeedbackController")
        .Method("VibrateSelection", &HapticFeedbackController::VibrateSelection)
        .Method("VibrateSuccess", &HapticFeedbackController::VibrateSuccess)
        .Method("VibrateWarning", &HapticFeedbackController::VibrateWarning)
        .Method("VibrateFailure", &HapticFeedbackController::VibrateFailure)
        .Method("VibrateLight", &HapticFeedbackController::VibrateLight)
        .Method("VibrateMedium", &HapticFeedbackController::VibrateMedium)
        .Method("VibrateHeavy", &HapticFeedbackController::VibrateHeavy)
        .Method("VibrateRigid", &HapticFeedbackController::VibrateRigid)
        .Method("VibrateSoft", &HapticFeedbackController::VibrateSoft)
        .Method("StopContinuesHaptic", &HapticFeedbackController::StopContinuesHaptic)
        .Method("MuteHaptic", &HapticFeedbackController::MuteHaptic);
    registry.Register<ScreenFraming>("ScreenFraming");
    registry.Register<Tutorial>("Tutorial").Method("Hide", &Tutorial::Hide);
    registry.Register<JoystickTutorial>("JoystickTutorial");
    registry.Register<StarController>("StarController")
        .Method("SetStars", &StarController::SetStars)
        .Method("ResetStars", &StarController::ResetStars);
    registry.Register<Star>("Star")
        .Method("SetOutline", &Star::SetOutline)
        .Method("ResetStar", &Star::ResetStar);
    registry.Register<SoundController>("SoundController").Method("MuteAudio", &SoundController::MuteAudio);
    registry.Register<MoneyParticleController>("MoneyParticleController")
        .Method("BurstTest", &MoneyParticleController::BurstTest);
    // GameSounds adds its own listeners in OnStart. Binding PlayButton by name to a button already
    // in its _buttons list would play the clip twice per click.
    registry.Register<GameSounds>("GameSounds")
        .Method("PlayPickUp", &GameSounds::PlayPickUp)
        .Method("PlayDrop", &GameSounds::PlayDrop)
        .Method("PlayBurst", &GameSounds::PlayBurst)
        .Method("PlayWin", &GameSounds::PlayWin)
        .Method("PlayLose", &GameSounds::PlayLose)
        .Method("PlayButton", &GameSounds::PlayButton);
}

}  // namespace game
