#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiPointerHandler.h"

namespace engine {

// A pressable element: a release over the button it pressed raises onClick. Its target graphic shows the
// state through a colour tint. A disabled button component lets touches pass to its parents; a button that
// is not interactable takes them and does nothing.
class Button : public Component, public UiPointerHandler {
public:
    bool interactable = true;
    // The graphic that shows the state; the first one on the button's own object when left empty.
    ComponentHandle<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    GameEvent onClick;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("targetGraphic", targetGraphic);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v("onClick", onClick);
    }

    void OnCreate() override;
    void OnAfterUpdate() override;

    void SetInteractable(bool value) { interactable = value; }
    bool isPressed() const { return _pressed; }

    bool IsInteractable() const override { return interactable; }
    void OnUiPress(const PointerEventData& pointer) override;
    void OnUiRelease(const PointerEventData& pointer) override;
    void OnUiClick(const PointerEventData& pointer) override;

private:
    bool _pressed = false;
};

}  // namespace engine
