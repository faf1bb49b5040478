#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {
class Button;
}

namespace game {

class SoundController;

// The dropdown's sound toggle: flips SoundController's mute and shows its state with an icon.
class DropdownSound : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_soundButton", _soundButton);
        v("_soundOn", _soundOn);
        v("_soundOff", _soundOff);
    }

    void OnStart() override;

private:
    engine::Routine SetUp();
    void SetSoundSprite();
    void ToggleSound();

    engine::ComponentHandle<engine::Button> _soundButton;
    // Sprites (image files) for the button's image.
    std::string _soundOn;
    std::string _soundOff;
    engine::ComponentHandle<SoundController> _soundController;
};

}  // namespace game
