#pragma once

#include "platform/engine/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

// A text field for testers: the number typed in reaches the IDebuggable<float>, <int> and <bool>
// components of the target object.
class DebugInput : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_debugTarget", _debugTarget);
        v("_inputField", _inputField);
        v("_placeHolderText", _placeHolderText);
    }

    void OnCreate() override;

    void OnEndEdit();

private:
    engine::ObjectHandle _debugTarget;
    engine::ComponentHandle<engine::InputField> _inputField;
    engine::ComponentHandle<engine::Text> _placeHolderText;
};

}  // namespace game
