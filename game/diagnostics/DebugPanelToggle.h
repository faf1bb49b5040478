#pragma once

#include "platform/engine/Component.h"

namespace game {

// Shows and hides the debug panel with a gesture a player does not make by accident: the backquote key
// on desktop, three fingers down at once on a touch screen.
class DebugPanelToggle : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_panel", _panel);
    }

    void OnUpdate() override;

    void Toggle();

private:
    bool ThirdFingerWentDown() const;

    engine::ObjectHandle _panel;
};

}  // namespace game
