#pragma once

#include <SDL2/SDL_events.h>

#include "platform/backend/ApplicationFocus.h"
#include "platform/backend/FingerNumbers.h"
#include "platform/engine/Vector3.h"

namespace engine {

// The window's size in SDL's points and its drawable size in pixels, to map event coordinates.
struct WindowGeometry {
    int width = 1, height = 1;
    int drawableWidth = 1, drawableHeight = 1;
};

// Turns SDL events into the running engine's input and application events. Pointer positions become
// drawable pixels with the origin bottom-left; the mouse is finger 0 and touches are numbered by
// FingerNumbers.
class SdlEventPump {
public:
    // Returns true when the window's size changed, so the caller can resize the screen.
    bool Handle(const SDL_Event& event, const WindowGeometry& geometry);
    bool paused() const { return _focus.paused(); }

private:
    void HandlePointer(const SDL_Event& event, const WindowGeometry& geometry);
    void HandleWindowEvent(const SDL_WindowEvent& event);

    FingerNumbers _fingers;
    ApplicationFocus _focus;
};

}  // namespace engine
