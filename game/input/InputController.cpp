/*
 * Polls the touches once per frame and raises at most one event, chosen by the phase of the first
 * touch. Nothing is remembered between frames, so listeners must follow a drag themselves.
 */
#include "game/input/InputController.h"

#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"

namespace game {

void InputController::OnUpdate() {
    GetTouchInput();
}

void InputController::GetTouchInput() {
    // Comes first because GetTouch(0) needs at least one touch.
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch first = engine::Input::GetTouch(0);
    // Only the start of a touch is filtered: a drag that began over a button still reports its later phases.
    if (first.phase == engine::TouchPhase::Began &&
        engine::EventSystem::current().IsPointerOverUi(first.fingerId)) {
        return;
    }
    if (engine::Input::touchCount() != 1) return;

    EventVector3* event = nullptr;
    switch (first.phase) {
        case engine::TouchPhase::Began:
            event = &onTouchStarted;
            break;
        case engine::TouchPhase::Moved:
            event = &onTouchMove;
            break;
        case engine::TouchPhase::Stationary:
            event = &onTouchStationary;
            break;
        case engine::TouchPhase::Ended:
            event = &onTouchEnded;
            break;
        case engine::TouchPhase::Canceled:
            // A cancelled touch raises nothing, so a listener that saw the start gets no end event
            // for it.
            return;
    }
    event->Raise(engine::Vector3(first.position.x, first.position.y, 0));
}

}  // namespace game
