/*
 * Registers browser listeners and queues what they report as pointer, key and text input on the
 * current engine. Touches and mouse presses are heard on the canvas, while mouse release and keys
 * are heard on the window. The static callbacks get the object back through their user pointer;
 * pagehide has none and goes through gEvents. Both ways of learning that the page is hidden meet
 * in SetHidden, which drives pause and resume.
 */
#include "platform/backend/web/BrowserEvents.h"

#include <emscripten/emscripten.h>

#include <string_view>

#include "platform/backend/web/BrowserCanvas.h"
#include "platform/backend/web/DomKeyMap.h"
#include "platform/backend/web/ReducedMotionWatch.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

// The instance that pagehide reports to: set by the constructor, cleared by the destructor. A
// second instance would take the first one's place.
BrowserEvents* gEvents = nullptr;

// Flips y within the CSS height, then scales. On a canvas 800 CSS pixels high at ratio 2, a point
// at (100, 50) becomes (200, 1500).
Vector2 ToScreen(double cssX, double cssY, const BrowserCanvas& canvas) {
    const double ratio = canvas.pixelRatio();
    return {static_cast<float>(cssX * ratio), static_cast<float>((canvas.cssHeight() - cssY) * ratio)};
}

// A key that types one character also types it, as SDL's text input does; named keys ("Enter",
// "Shift", "Dead") type nothing.
bool TypesOneCharacter(const char* key) {
    // Counts UTF-8 characters by skipping continuation bytes, which look like 10xxxxxx. An
    // accented letter of two bytes counts as 1, "Enter" as 5. Control characters below 0x20 are
    // refused.
    int codePoints = 0;
    for (const char* p = key; *p; ++p) {
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++codePoints;
    }
    return codePoints == 1 && static_cast<unsigned char>(key[0]) >= 0x20;
}

}  // namespace

// pagehide has no html5.h callback; the page calls this through its own listener.
void BrowserPageHidden(BrowserEvents& events) { events.SetHidden(true); }

}  // namespace engine

// The page's listener is never removed and can call after the BrowserEvents is gone, hence the
// null check.
extern "C" EMSCRIPTEN_KEEPALIVE void voxelsort_page_hidden() {
    if (engine::gEvents) engine::BrowserPageHidden(*engine::gEvents);
}

namespace {

// A button of the page has the keyboard's focus (the accessible mirror's): Enter and Space press it.
EM_JS(int, voxelsort_page_button_focused, (), { return document.activeElement instanceof HTMLButtonElement ? 1 : 0; });

// EMSCRIPTEN_KEEPALIVE keeps the C function exported, so that the script can call it by its name
// with a leading underscore.
EM_JS(void, voxelsort_watch_pagehide, (), {
    window.addEventListener('pagehide', () => _voxelsort_page_hidden());
});

}  // namespace

namespace engine {

// Only a reference to the canvas is kept, so the BrowserCanvas must outlive this object.
BrowserEvents::BrowserEvents(const std::string& canvasSelector, const BrowserCanvas& canvas)
    : _selector(canvasSelector), _canvas(canvas) {
    ListenToCanvas();
    // Heard on the window, so a drag that ends outside the canvas still gets its Up.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &BrowserEvents::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &BrowserEvents::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &BrowserEvents::OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &BrowserEvents::OnVisibility);
    gEvents = this;
    voxelsort_watch_pagehide();
    WatchReducedMotion();
}

void BrowserEvents::ListenToCanvas() {
    const char* target = _selector.c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, &BrowserEvents::OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, &BrowserEvents::OnTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, &BrowserEvents::OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, &BrowserEvents::OnTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, &BrowserEvents::OnMouse);
    emscripten_set_mousemove_callback(target, this, EM_TRUE, &BrowserEvents::OnMouse);
}

BrowserEvents::~BrowserEvents() {
    // Cleared because the pagehide listener stays on the page. The call below removes all
    // listeners set through html5.h, including those BrowserCanvas set for its context.
    gEvents = nullptr;
    emscripten_html5_remove_all_event_listeners();
}

EM_BOOL BrowserEvents::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& events = *static_cast<BrowserEvents*>(self);
    Engine* engine = Engine::Current();
    if (!engine) return EM_TRUE;
    const bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART;
    const bool up = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that merely rest on the screen; only those that changed are
        // queued.
        if (!touch.isChanged) continue;
        const int finger = events._fingers.For(touch.identifier, down);
        if (finger < 0) continue;
        const auto kind = down ? PointerEvent::Down : up ? PointerEvent::Up : PointerEvent::Move;
        engine->input().QueuePointer(finger, kind,
                                     ToScreen(static_cast<double>(touch.targetX), static_cast<double>(touch.targetY), events._canvas));
        // Released after its Up is queued, so the number stays with this touch until its last
        // event.
        if (up) events._fingers.Release(touch.identifier);
    }
    // Handled: no scrolling, zooming or mouse events made up from the touch.
    return EM_TRUE;
}

EM_BOOL BrowserEvents::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& events = *static_cast<BrowserEvents*>(self);
    Engine* engine = Engine::Current();
    // A move carries no meaningful button, so just presses and releases are limited to button 0,
    // the main one.
    if (!engine || (type != EMSCRIPTEN_EVENT_MOUSEMOVE && event->button != 0)) return EM_FALSE;
    const auto kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerEvent::Down
                      : type == EMSCRIPTEN_EVENT_MOUSEUP ? PointerEvent::Up
                                                         : PointerEvent::Move;
    engine->input().QueuePointer(0, kind,
                                 ToScreen(static_cast<double>(event->targetX), static_cast<double>(event->targetY), events._canvas));
    return EM_TRUE;
}

EM_BOOL BrowserEvents::OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    Engine* engine = Engine::Current();
    // Auto-repeat is dropped for keys and text alike: a held key gives one press and one
    // character.
    if (!engine || event->repeat) return EM_FALSE;
    const std::string_view code(event->code);
    // The focused button gets these keys from the browser; queueing them too would make one press
    // act twice.
    if ((code == "Enter" || code == "NumpadEnter" || code == "Space") && voxelsort_page_button_focused()) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // The key follows its place and the text follows the layout: on a French keyboard the code
    // "KeyQ" queues Q as the key and "a" as the text.
    if (const auto key = KeyCodeFromDom(event->code)) engine->input().QueueKey(*key, down);
    // With Ctrl, Meta or Alt held the key is still queued but types nothing, so a shortcut leaves
    // no stray letter.
    const bool plain = !event->ctrlKey && !event->metaKey && !event->altKey;
    if (down && plain && TypesOneCharacter(event->key)) engine->input().QueueText(event->key);
    return EM_FALSE;
}

EM_BOOL BrowserEvents::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<BrowserEvents*>(self)->SetHidden(event->hidden != 0);
    return EM_FALSE;
}

void BrowserEvents::SetHidden(bool hidden) {
    // Leaving a page can fire both visibilitychange and pagehide. The second finds the state
    // already set and ends here, so onHidden doesn't run twice.
    if (hidden == _focus.paused()) return;
    _focus.SetPaused(hidden);
    const std::function<void()>& then = hidden ? onHidden : onShown;
    if (then) then();
}

}  // namespace engine
