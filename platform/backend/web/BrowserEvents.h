#pragma once

#include <functional>
#include <string>

#include <emscripten/html5.h>

#include "platform/backend/ApplicationFocus.h"
#include "platform/backend/FingerNumbers.h"

namespace engine {

class BrowserCanvas;

// Turns the page's events into the running engine's input and application events: touches (several
// fingers, numbered by FingerNumbers), the mouse as finger 0, keys by their place on the keyboard, and
// the page being hidden or shown as the application's pause and resume. Positions become drawable pixels
// with the origin bottom-left, as on the desktop.
class BrowserEvents {
public:
    BrowserEvents(const std::string& canvasSelector, const BrowserCanvas& canvas);
    ~BrowserEvents();
    BrowserEvents(const BrowserEvents&) = delete;
    BrowserEvents& operator=(const BrowserEvents&) = delete;

    // The page is going away or out of sight, after the game has heard its pause: write what must last.
    std::function<void()> onHidden;
    // The page is in sight again, after the game has heard its resume.
    std::function<void()> onShown;

    // Listens to the canvas's touches and mouse presses; again after the canvas's WebGL context was made
    // anew, which drops every listener on the canvas.
    void ListenToCanvas();

private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    void SetHidden(bool hidden);
    friend void BrowserPageHidden(BrowserEvents& events);

    std::string _selector;
    const BrowserCanvas& _canvas;
    FingerNumbers _fingers;
    ApplicationFocus _focus;
};

}  // namespace engine
