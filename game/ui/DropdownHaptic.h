#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
}

namespace game {

class HapticFeedbackController;

// The dropdown's vibration toggle: flips HapticFeedbackController's mute and shows a mark while it is on.
class DropdownHaptic : public engine::Component {
public:
    engine::ObjectHandle hapticImage;

    template <class V>
    void Fields(V& v) {
        v("_hapticButton", _hapticButton);
        v("hapticImage", hapticImage);
    }

    void OnStart() override;
    void OnAfterUpdate() override;

private:
    void SetHapticSprite();
    void ToggleHaptic();

    engine::ComponentHandle<engine::Button> _hapticButton;
    engine::ComponentHandle<HapticFeedbackController> _hapticController;
    bool _markSettled = false;
};

}  // namespace game
