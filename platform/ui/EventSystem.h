#pragma once

#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Input.h"

namespace engine {

class Component;
class Graphic;
class InputField;

// Hands this frame's touches to the UI before anything else sees them: a press goes to the topmost element
// under the finger, its release to the same element, and a release over the element it pressed is a click.
// Picking asks it whether a press landed on the UI.
class EventSystem : public EngineService {
public:
    // The running engine's event system.
    static EventSystem& current();

    void Tick(FrameStage stage) override;

    // The topmost graphic under the point that takes the pointer (raycastTarget on), or nullptr.
    Graphic* RaycastTopmost(Vector2 screen) const;
    // Whether the finger's touch of this frame lies over an element that takes the pointer.
    bool IsPointerOverUi(int fingerId = 0) const;
    // The component a touch at this point reaches, or nullptr (see UiPointerHandler).
    Component* HandlerAt(Vector2 screen) const;

    // The text field being edited. The backend keeps the platform's text input on while there is one.
    InputField* selected() const;
    // Ends the editing of the field that had it.
    void Select(InputField* field);

private:
    void Dispatch(const Touch& touch);

    struct Press {
        int fingerId;
        PoolId handler;
        Vector2 pressPosition;
    };
    std::vector<Press> _presses;
    ComponentHandle<InputField> _selected;
};

}  // namespace engine
