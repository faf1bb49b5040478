/*
 * Turns SDL events into application state and queued game input. Handle deals with quitting,
 * pausing and window events first, so these do not wait for an engine; keys, text and pointers
 * need one and are dropped otherwise. Pointer positions leave here in drawable pixels with the
 * origin at the bottom left, whichever of SDL's two scales they came in.
 */
#include "platform/backend/sdl/SdlEventPump.h"

#include <algorithm>

#include <SDL2/SDL_touch.h>

#include "platform/backend/sdl/SdlKeyMap.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

// Window points may be coarser than drawable pixels, and SDL counts y downwards. In an 800x600
// window with a 1600x1200 drawable, (100, 50) becomes (200, 1100).
Vector2 FromWindowPoint(float x, float y, const WindowGeometry& g) {
    // The lower bound of 1 avoids dividing by zero for a window without size.
    const float sx = static_cast<float>(g.drawableWidth) / static_cast<float>(std::max(g.width, 1));
    const float sy = static_cast<float>(g.drawableHeight) / static_cast<float>(std::max(g.height, 1));
    return {x * sx, (static_cast<float>(g.height) - y) * sy};
}

// SDL gives finger positions as fractions of the window, so only the drawable size matters: (0.25,
// 0.25) on 1600x1200 becomes (400, 900).
Vector2 FromTouchPoint(float x, float y, const WindowGeometry& g) {
    return {x * static_cast<float>(g.drawableWidth), (1.0f - y) * static_cast<float>(g.drawableHeight)};
}

}  // namespace

// True only when the window's size changed.
bool SdlEventPump::Handle(const SDL_Event& event, const WindowGeometry& geometry) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Application::Quit();
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            _focus.SetPaused(true);
            return false;
        case SDL_APP_DIDENTERFOREGROUND:
            _focus.SetPaused(false);
            return false;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        default:
            break;
    }
    Engine* engine = Engine::Current();
    if (!engine) return false;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key queues one press and one release.
            if (event.key.repeat) break;
            if (const auto key = KeyCodeFromSdl(event.key.keysym.sym))
                engine->input().QueueKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            engine->input().QueueText(event.text.text);
            break;
        default:
            HandlePointer(event, geometry);
            break;
    }
    return false;
}

void SdlEventPump::HandlePointer(const SDL_Event& event, const WindowGeometry& geometry) {
    Input& input = Engine::Current()->input();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events too; SDL's copies of them as mouse clicks are skipped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const auto kind = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Down : PointerEvent::Up;
            input.QueuePointer(0, kind,
                               FromWindowPoint(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y), geometry));
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input.QueuePointer(0, PointerEvent::Move,
                               FromWindowPoint(static_cast<float>(event.motion.x),
                                               static_cast<float>(event.motion.y), geometry));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const int finger = _fingers.For(event.tfinger.fingerId, down);
            // A move or release whose press was not seen, for example because no engine ran then,
            // has no number and is dropped.
            if (finger < 0) return;
            const auto kind = down                         ? PointerEvent::Down
                              : event.type == SDL_FINGERUP ? PointerEvent::Up
                                                           : PointerEvent::Move;
            input.QueuePointer(finger, kind, FromTouchPoint(event.tfinger.x, event.tfinger.y, geometry));
            // Released after the lookup and the queued Up, so that event still carries the number
            // before another touch can take it.
            if (event.type == SDL_FINGERUP) _fingers.Release(event.tfinger.fingerId);
            return;
        }
        default:
            return;
    }
}

// Losing focus and being minimized can both be reported for one change; ApplicationFocus drops the
// repeat.
void SdlEventPump::HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED)
        _focus.SetPaused(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_RESTORED)
        _focus.SetPaused(false);
    if (event.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
}

}  // namespace engine
