/*
 * Turns the press, release and click calls it receives into a _pressed flag and an onClick event,
 * while OnAfterUpdate tints the target graphic from that flag and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/engine/SceneObject.h"

namespace engine {

void Button::OnCreate() {
    if (!targetGraphic) targetGraphic = ComponentHandle<Graphic>(Find<Graphic>());
}

void Button::OnAfterUpdate() {
    // Polled, because the game flips `interactable` directly.
    if (Graphic* graphic = targetGraphic.Get()) {
        // Disabled wins over pressed, so a button switched off under a finger shows disabledColor
        // even while held.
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
    onClick.Raise();
}

}  // namespace engine
