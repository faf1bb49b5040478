#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"

namespace engine {
class Button;
}

namespace game {

// The dropdown's reduced-motion switch: leaves out the finished model's turn, the confetti and the coin
// shower, and shows a mark while they are left out. Until the player presses it the system's setting
// holds, and the mark follows that setting as it changes.
class DropdownMotion : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_motionButton", _motionButton);
        v("_onMark", _onMark);
    }

    void OnStart() override;
    void OnUpdate() override;

private:
    void ToggleMotion();

    engine::ComponentHandle<engine::Button> _motionButton;
    engine::ObjectHandle _onMark;
};

}  // namespace game
