/*
 * Creates a WebGL2 context on a page canvas and fits that canvas to the visual viewport. Browser
 * listeners only raise a flag, and FollowViewport takes it and passes the new size, pixel ratio,
 * insets and dpi to Screen. When the context is lost, OnLost marks it and tells the owner;
 * OnRestored then builds a new one, sets the listeners again and tells the owner to rebuild.
 */
#include "platform/backend/web/BrowserCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"

namespace {

// Watches everything that can change the viewport; the frame asks once whether anything did.
EM_JS(void, voxelsort_watch_viewport, (), {
    Module.voxelsortViewportChanged = true;
    const changed = () => { Module.voxelsortViewportChanged = true; };
    window.addEventListener('resize', changed);
    window.addEventListener('orientationchange', changed);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', changed);
});

// Reads and clears in one step, so many resize events between two calls cost a single measurement.
EM_JS(int, voxelsort_take_viewport_change, (), {
    const changed = Module.voxelsortViewportChanged;
    Module.voxelsortViewportChanged = false;
    return changed ? 1 : 0;
});

// The visual viewport in CSS pixels, the device pixel ratio, and the safe-area insets the page's style
// sheet exposes as --safe-left/right/top/bottom (from env(safe-area-inset-*)), in CSS pixels.
EM_JS(void, voxelsort_read_viewport, (double* out), {
    const view = window.visualViewport;
    const style = getComputedStyle(document.documentElement);
    const inset = (name) => parseFloat(style.getPropertyValue(name)) || 0;
    const values = [view ? view.width : window.innerWidth, view ? view.height : window.innerHeight,
                    window.devicePixelRatio || 1,
                    inset('--safe-left'), inset('--safe-right'), inset('--safe-top'), inset('--safe-bottom')];
    for (let i = 0; i < values.length; ++i) HEAPF64[(out >> 3) + i] = values[i];
});

// Never returns less than 1, so a collapsed viewport still yields a valid canvas size. 390.4 CSS
// pixels at ratio 3 make 1171.
int ToPixels(double css, double ratio) { return std::max(1, static_cast<int>(std::lround(css * ratio))); }

}  // namespace

namespace engine {

std::unique_ptr<BrowserCanvas> BrowserCanvas::Open(const std::string& selector, std::string& error) {
    std::unique_ptr<BrowserCanvas> canvas(new BrowserCanvas(selector));
    if (!canvas->CreateContext()) {
        error = "This browser cannot show the game: it has no WebGL2.";
        return nullptr;
    }
    canvas->WatchContext();
    // This raises the change flag itself, so it must come before FollowViewport, which would
    // otherwise return without measuring anything.
    voxelsort_watch_viewport();
    canvas->FollowViewport();
    return canvas;
}

BrowserCanvas::~BrowserCanvas() {
    // A null callback removes the listener. Both hold a raw pointer to this object, so they must
    // go before it does.
    emscripten_set_webglcontextlost_callback(_selector.c_str(), nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextrestored_callback(_selector.c_str(), nullptr, EM_TRUE, nullptr);
    if (_context) emscripten_webgl_destroy_context(_context);
}

void BrowserCanvas::WatchContext() {
    emscripten_set_webglcontextlost_callback(_selector.c_str(), this, EM_TRUE, &BrowserCanvas::OnLost);
    emscripten_set_webglcontextrestored_callback(_selector.c_str(), this, EM_TRUE, &BrowserCanvas::OnRestored);
}

bool BrowserCanvas::CreateContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas keeps the page behind it from showing through where the game writes alpha
    // below 1.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    // The renderer resolves its own multisampled target.
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
    _context = emscripten_webgl_create_context(_selector.c_str(), &attributes);
    // Failure comes back as zero or a negative number. Storing 0 keeps the destructor from
    // destroying a context that never existed.
    if (_context <= 0) {
        _context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(_context);
    return true;
}

void BrowserCanvas::FollowViewport() {
    if (!voxelsort_take_viewport_change()) return;
    double v[7];
    voxelsort_read_viewport(v);
    const double cssWidth = v[0], cssHeight = v[1];
    // A ratio of 3.5 is held at 3, so 400 CSS pixels become 1200 instead of 1400; a zoomed-out
    // page's 0.8 is raised to 1.
    _pixelRatio = std::clamp(v[2], 1.0, kMaxPixelRatio);
    // Kept in CSS pixels, because BrowserEvents turns pointer positions upside down before it
    // scales them.
    _cssHeight = std::max(1, static_cast<int>(std::lround(cssHeight)));
    const int width = ToPixels(cssWidth, _pixelRatio), height = ToPixels(cssHeight, _pixelRatio);
    // The CSS size is the space taken up on the page, the element size the number of pixels drawn.
    // Both are needed for one canvas pixel to match one device pixel.
    emscripten_set_element_css_size(_selector.c_str(), cssWidth, cssHeight);
    emscripten_set_canvas_element_size(_selector.c_str(), width, height);
    Screen::SetSize(width, height);
    Screen::SetPixelRatio(static_cast<float>(_pixelRatio));
    // Unlike ToPixels this may return 0, since a screen without a notch has no inset.
    const auto px = [&](double css) { return static_cast<int>(std::lround(css * _pixelRatio)); };
    Screen::SetSafeAreaInsets({px(v[3]), px(v[4]), px(v[5]), px(v[6])});
    // A CSS pixel on a phone is about a 160th of an inch.
    Screen::SetDpi(static_cast<float>(160.0 * _pixelRatio));
}

EM_BOOL BrowserCanvas::OnLost(int, const void*, void* self) {
    auto& canvas = *static_cast<BrowserCanvas*>(self);
    Debug::LogWarning("The WebGL context was lost; the game waits for the browser to restore it.");
    // Set before the owner is told, so contextLost() is already true inside onContextLost.
    canvas._lost = true;
    if (canvas.onContextLost) canvas.onContextLost();
    // Handled: the browser may restore the context.
    return EM_TRUE;
}

EM_BOOL BrowserCanvas::OnRestored(int, const void*, void* self) {
    auto& canvas = *static_cast<BrowserCanvas*>(self);
    // The old handle is still registered though its context is dead. It is released first, because
    // CreateContext overwrites _context.
    emscripten_webgl_destroy_context(canvas._context);
    // On failure _lost stays true and onContextRestored is not called, so the owner doesn't
    // rebuild on a missing context.
    if (!canvas.CreateContext()) {
        Debug::LogError("The WebGL context came back but could not be made anew.");
        return EM_TRUE;
    }
    // Destroying the old context took every listener on the canvas with it.
    canvas.WatchContext();
    canvas._lost = false;
    Debug::Log("The WebGL context is back; the game draws again.");
    // Comes last: the new context is current and contextLost() is false by the time the owner
    // rebuilds.
    if (canvas.onContextRestored) canvas.onContextRestored();
    return EM_TRUE;
}

}  // namespace engine
