#pragma once

#include "platform/engine/Vector3.h"

namespace engine {

struct PointerEventData {
    int fingerId = 0;
    Vector2 position;       // screen pixels
    Vector2 pressPosition;  // where the finger went down
    Vector2 delta;          // since the last frame
};

// What the event system talks to: a component that also derives from this receives the touches that
// land on its object or on graphics below it in the tree. The event system looks for the nearest such
// component, from the topmost graphic hit upwards; a component that is not interactable takes the touch
// and does nothing with it.
class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    virtual bool IsInteractable() const { return true; }
    virtual void OnUiPress(const PointerEventData& /*pointer*/) {}
    virtual void OnUiDrag(const PointerEventData& /*pointer*/) {}
    virtual void OnUiRelease(const PointerEventData& /*pointer*/) {}
    // Released over the same element that was pressed.
    virtual void OnUiClick(const PointerEventData& /*pointer*/) {}
};

}  // namespace engine
