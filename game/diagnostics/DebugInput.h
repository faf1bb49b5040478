#pragma once

#include <optional>
#include <string>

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

    void Awake() override;

    void OnEndEdit();

    // The number in `text` in the current locale's format, or nothing when it is not a number.
    static std::optional<double> ParseNumber(const std::string& text);

private:
    engine::ObjectHandle _debugTarget;
    engine::ComponentHandle<engine::InputField> _inputField;
    engine::ComponentHandle<engine::Text> _placeHolderText;
};

}  // namespace game
