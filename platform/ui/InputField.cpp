/*
 * Keeps a field's text and mirrors it into a label and a placeholder. Focus is shared with the
 * event system; while it lasts, OnUpdate builds the edited text from the frame's input and hands
 * it to SetText, which alone raises onValueChanged.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8Text.h"

namespace engine {
namespace {
// Control characters never come from typing; they would only break the label.
std::string Printable(const std::string& typed) {
    std::string out;
    for (char c : typed) {
        // Bytes from 0x80 up pass, so multi-byte UTF-8 stays whole; the cast matters where char is
        // signed.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out.push_back(c);
    }
    return out;
}

std::size_t CodePointCount(const std::string& text) {
    return DecodeUtf8(text).size();
}
}  // namespace

void InputField::OnCreate() {
    Show();
}

void InputField::Show() {
    if (Text* label = textComponent.Get()) label->text = _text;
    if (Graphic* hint = placeholder.Get()) hint->enabled = _text.empty();
}

void InputField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Show();
    onValueChanged.Raise(_text);
}

void InputField::ActivateInputField() {
    if (_focused) return;
    _focused = true;
    EventSystem::current().Select(this);
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before Select and the event, so a nested EndEdit returns at once and onEndEdit is
    // raised once.
    _focused = false;
    if (EventSystem::current().selected() == this) EventSystem::current().Select(nullptr);
    onEndEdit.Raise(_text);
}

void InputField::OnUiClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnUpdate() {
    if (!_focused) return;
    std::string edited = _text + Printable(Input::inputString());
    // Trims from the end: with a limit of 5, "hello" plus "x" is "hello" again.
    if (characterLimit > 0) {
        while (CodePointCount(edited) > static_cast<std::size_t>(characterLimit)) EraseLastCodePoint(edited);
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) EraseLastCodePoint(edited);
    SetText(std::move(edited));
    // Comes after SetText so that onEndEdit carries characters typed in the same frame.
    if (Input::GetKeyDown(KeyCode::Enter)) EndEdit();
}

}  // namespace engine
