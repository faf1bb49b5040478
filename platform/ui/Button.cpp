/*
 * Keeps a pressed flag from pointer press and release, shows it and `interactable` as a tint, and
 * passes clicks on to onClick.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = ComponentHandle<Graphic>(GetComponent<Graphic>());
}

void Button::LateUpdate() {
    // Polled, because the game flips `interactable` directly.
    if (Graphic* graphic = targetGraphic.Get()) {
        // Disabled wins over pressed, even while a finger still holds the button.
        graphic->SetTint(!interactable ? disabledColor : _pressed ? pressedColor : normalColor);
    }
}

void Button::OnUiPress(const PointerEventData&) {
    _pressed = true;
}

void Button::OnUiRelease(const PointerEventData&) {
    _pressed = false;
}

void Button::OnUiClick(const PointerEventData&) {
    onClick.Invoke();
}

}  // namespace engine
