#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPointerHandler.h"

namespace engine {

// A one-line text field. A click starts editing; typed text is appended, backspace removes the last
// character, and return, or a press anywhere else, ends editing and raises onEndEdit with the text.
class InputField : public Component, public UiPointerHandler {
public:
    bool interactable = true;
    // Shows the text; the placeholder is shown while the text is empty.
    ComponentHandle<Text> textComponent;
    ComponentHandle<Graphic> placeholder;
    // Most characters kept; 0 for no limit.
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("textComponent", textComponent);
        v("placeholder", placeholder);
        v("characterLimit", characterLimit);
        v("text", _text);
    }

    void OnCreate() override;
    void OnUpdate() override;

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField() { EndEdit(); }
    // Ends editing (the event system calls it when another element is pressed).
    void EndEdit();

    bool IsInteractable() const override { return interactable; }
    void OnUiClick(const PointerEventData& pointer) override;

private:
    void Show();

    std::string _text;
    bool _focused = false;
};

}  // namespace engine
