#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"

namespace engine {
class Image;
}

namespace game {

// Says before the board fills: while one more press of Add Blocks would leave no free place and lose the
// level, the button takes the warning colour and a short text shows above it. It changes no rule; the
// button deals as always.
class FillWarning : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_addBlockImage", _addBlockImage);
        v("_panel", _panel);
        v("_warningColor", _warningColor);
    }

    void OnStart() override;
    void OnAfterUpdate() override;

    // The warning holds for the board now (the level is on and one more deal would fill it).
    static bool Holds();

private:
    void Show(bool shown);

    engine::ComponentHandle<engine::Image> _addBlockImage;
    engine::ObjectHandle _panel;
    engine::Color _warningColor{0.9f, 0.28f, 0.3f, 1};
    engine::Color _normalColor = engine::Color::white();
    bool _shown = false;
};

}  // namespace game
