/*
 * Routes touches to UI components and keeps track of the text field being edited. Tick refreshes
 * the canvases, drops stale presses and dispatches each touch. A touch that begins on an
 * interactable handler is stored in _presses under its finger id, and its later phases go to that
 * handler wherever the finger moves. Hit testing goes from the topmost graphic up through its
 * parents to the first enabled handler.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiPointerHandler.h"

namespace engine {
namespace {
UiPointerHandler* AsHandler(Component* c) {
    return dynamic_cast<UiPointerHandler*>(c);
}
}  // namespace

EventSystem& EventSystem::current() {
    return Engine::Current()->Service<EventSystem>();
}

// Graphics are gathered back to front and tested in reverse, so the first hit is the one drawn
// last. Those with raycastTarget off are passed over and do not block what lies beneath.
Graphic* EventSystem::RaycastTopmost(Vector2 screen) const {
    std::vector<Graphic*> drawn;
    VisitGraphicsInDrawOrder([&drawn](Graphic& g) { drawn.push_back(&g); });
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if ((*it)->raycastTarget && (*it)->Raycast(screen)) return *it;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi(int fingerId) const {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == fingerId) return RaycastTopmost(touch.position) != nullptr;
    }
    return false;
}

Component* EventSystem::HandlerAt(Vector2 screen) const {
    const Graphic* hit = RaycastTopmost(screen);
    if (!hit) return nullptr;
    // The graphic hit need not handle touches itself: a label inside a button leads up to the
    // button. Disabled handlers are skipped, so the search goes on to the parents.
    for (const Transform* t = &hit->transform(); t; t = t->parent()) {
        for (Component* component : t->sceneObject().FindAll<Component>()) {
            if (AsHandler(component) && component->isEnabledInHierarchy()) return component;
        }
    }
    return nullptr;
}

InputField* EventSystem::selected() const {
    return _selected.Get();
}

void EventSystem::Select(InputField* field) {
    InputField* previous = _selected.Get();
    if (previous == field) return;
    // The selection changes before EndEdit runs, so code called from there already sees the new
    // field in selected().
    _selected = ComponentHandle<InputField>(field);
    if (previous) previous->EndEdit();
}

void EventSystem::Tick(FrameStage) {
    // The canvases follow this frame's screen size before any touch is tested against them.
    Engine::Current()->Service<CanvasRegistry>().DrawOrder();
    // Presses whose touch vanished without an end (a new engine frame after a lost window) are dropped.
    const std::vector<Touch> touches = Input::touches();
    std::erase_if(_presses, [&touches](const Press& p) {
        return std::none_of(touches.begin(), touches.end(),
                            [&p](const Touch& t) { return t.fingerId == p.fingerId; });
    });
    for (const Touch& touch : touches) Dispatch(touch);
}

void EventSystem::Dispatch(const Touch& touch) {
    PointerEventData data{touch.fingerId, touch.position, touch.position, touch.deltaPosition};
    const auto press = std::find_if(_presses.begin(), _presses.end(),
                                    [&](const Press& p) { return p.fingerId == touch.fingerId; });
    if (touch.phase == TouchPhase::Began) {
        Component* target = HandlerAt(touch.position);
        // A press anywhere but on the selected field ends its editing, even on empty space or on a
        // handler that is not interactable.
        if (_selected && target != _selected.Get()) Select(nullptr);
        UiPointerHandler* handler = AsHandler(target);
        // No press is recorded here, so the later phases of this touch find none and are ignored.
        if (!handler || !handler->IsInteractable()) return;
        // Stores the id instead of a pointer, since the component may be destroyed while the
        // finger is down; later phases resolve it and check for null.
        _presses.push_back({touch.fingerId, target->id(), touch.position});
        handler->OnUiPress(data);
        return;
    }
    if (press == _presses.end()) return;
    data.pressPosition = press->pressPosition;
    Component* pressed = ResolveComponent(press->handler);
    if (touch.phase == TouchPhase::Moved) {
        if (pressed) AsHandler(pressed)->OnUiDrag(data);
        return;
    }
    if (touch.phase == TouchPhase::Stationary) return;
    // Copied first, because erasing the press invalidates the iterator.
    const PoolId pressedId = press->handler;
    _presses.erase(press);
    if (!pressed) return;
    AsHandler(pressed)->OnUiRelease(data);
    // The release may have destroyed or disabled what it released.
    pressed = ResolveComponent(pressedId);
    // Phases other than Ended release without a click, and so does a finger that slid off the
    // element before lifting.
    const bool releasedOnIt =
        touch.phase == TouchPhase::Ended && pressed && HandlerAt(touch.position) == pressed;
    if (releasedOnIt && AsHandler(pressed)->IsInteractable()) AsHandler(pressed)->OnUiClick(data);
}

}  // namespace engine
