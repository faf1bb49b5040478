#pragma once

#include <vector>

#include "platform/engine/Singleton.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Button;
}

namespace game {

// The settings dropdown: its entries appear and slide out from the settings button, and slide back and
// hide when it closes.
class DropdownController : public engine::Singleton<DropdownController> {
public:
    template <class V>
    void Fields(V& v) {
        v("_dropdownButton", _dropdownButton);
        v("_buttons", _buttons);
        v("_animationDuration", _animationDuration);
        v("_initialPositions", _initialPositions);
        v("_isOpened", _isOpened);
    }

    void OnStart() override;

    // Closes an open dropdown; does nothing to a closed one.
    void CloseMenu();
    bool IsOpen() const { return _isOpened; }

private:
    void ToggleDropdown();
    void GetInitialPositions();
    void ResetPositions();
    void ToggleMenu();
    void SetPositions(bool enabled);

    engine::ComponentHandle<engine::Button> _dropdownButton;
    std::vector<engine::ComponentHandle<engine::Button>> _buttons;
    float _animationDuration = 0.2f;
    std::vector<engine::Vector3> _initialPositions;
    bool _isOpened = false;
};

}  // namespace game
