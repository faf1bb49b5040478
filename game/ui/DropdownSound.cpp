/*
 * Keeps the sound button's icon in step with SoundController's mute flag. The icon is set once
 * after start-up and again after each press, each time read from the controller rather than from a
 * copy kept here.
 */
#include "game/ui/DropdownSound.h"

#include "game/feedback/HapticFeedbackController.h"
#include "game/feedback/SoundController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {
namespace {
engine::Image* ImageOf(engine::Button& button) {
    // The cast gives null when the button has no target graphic or one that is not an Image; the
    // search through the button then takes over.
    if (auto* image = dynamic_cast<engine::Image*>(button.targetGraphic.Get())) return image;
    return button.Find<engine::Image>();
}
}  // namespace

void DropdownSound::OnStart() {
    // Set-up runs as a routine because it has to wait a frame part-way.
    RunRoutine(SetUp());
}

engine::Routine DropdownSound::SetUp() {
    if (engine::Button* button = _soundButton.Get())
        button->onClick.AddListener(this, &DropdownSound::ToggleSound);
    _soundController = SoundController::Request();
    // The sound controller reads the stored mute before its first frame; the icon follows one frame later.
    co_await engine::NextFrame{};
    SetSoundSprite();
}

void DropdownSound::SetSoundSprite() {
    engine::Button* button = _soundButton.Get();
    engine::Image* image = button ? ImageOf(*button) : nullptr;
    const SoundController* sound = _soundController.Get();
    if (!image || !sound) return;
    image->sprite = sound->mute ? _soundOff : _soundOn;
}

void DropdownSound::ToggleSound() {
    if (HapticFeedbackController* haptics = HapticFeedbackController::Instance()) haptics->VibrateSelection();
    if (SoundController* sound = _soundController.Get()) sound->MuteAudio();
    SetSoundSprite();
}

}  // namespace game
