#include "game/diagnostics/DebugInput.h"

#include <cmath>

#include "game/diagnostics/IDebuggable.h"
#include "game/diagnostics/LocaleNumber.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
// Only the first component of each kind on the target gets the value.
template <class T>
void HandOver(engine::SceneObject& target, T value) {
    if (auto* debuggable = target.Find<IDebuggable<T>>()) debuggable->SetValue(value);
}

constexpr float kIntLimit = 2147483648.0f;  // 2^31
}  // namespace

void DebugInput::OnCreate() {
    if (engine::InputField* field = _inputField.Get()) {
        field->onEndEdit.AddListener([self = engine::ComponentHandle<DebugInput>(this)](const std::string&) {
            if (DebugInput* input = self.Get()) input->OnEndEdit();
        });
    }
    engine::Text* placeHolder = _placeHolderText.Get();
    engine::SceneObject* target = _debugTarget.Get();
    if (placeHolder && target) placeHolder->text = target->name();
}

void DebugInput::OnEndEdit() {
    engine::InputField* field = _inputField.Get();
    engine::SceneObject* target = _debugTarget.Get();
    if (!field || !target || field->text().empty()) return;
    // Typed text is outside data: a bad number, or a target that throws, ends the hand-over quietly.
    try {
        const std::optional<float> number = ParseLocaleNumber(field->text());
        if (!number) return;
        HandOver<float>(*target, *number);
        // Halves go to the even neighbour; a number no int can hold is not settled there, and still
        // reaches the bool target.
        const float rounded = std::nearbyint(*number);
        if (rounded >= -kIntLimit && rounded < kIntLimit) HandOver<int>(*target, static_cast<int>(rounded));
        HandOver<bool>(*target, *number != 0.0f);
    } catch (...) {
    }
}

}  // namespace game
