#pragma once

#include <functional>
#include <memory>
#include <string>

#include <emscripten/html5_webgl.h>

namespace engine {

// The page's canvas with its WebGL2 context. The canvas fills the visual viewport and is sized in device
// pixels (devicePixelRatio, at most kMaxPixelRatio); Screen gets that size and the safe-area insets.
// A lost context (phones drop it under memory pressure) is made anew once the browser restores it.
class BrowserCanvas {
public:
    static constexpr double kMaxPixelRatio = 3.0;

    // Creates the context on `selector` and makes it current; null, with the reason in `error`, when the
    // browser has no WebGL2.
    static std::unique_ptr<BrowserCanvas> Open(const std::string& selector, std::string& error);
    ~BrowserCanvas();
    BrowserCanvas(const BrowserCanvas&) = delete;
    BrowserCanvas& operator=(const BrowserCanvas&) = delete;

    // Follows a resize or rotation since the last call: canvas size, Screen size and insets.
    void FollowViewport();
    // Device pixels per CSS pixel.
    double pixelRatio() const { return _pixelRatio; }
    int cssHeight() const { return _cssHeight; }
    bool contextLost() const { return _lost; }

    // Called with the old context gone (drop every GL object) and with the new one current (rebuild). Making
    // the new context drops every event listener on the canvas, so whoever listens there listens again.
    std::function<void()> onContextLost;
    std::function<void()> onContextRestored;

private:
    explicit BrowserCanvas(std::string selector) : _selector(std::move(selector)) {}
    bool CreateContext();
    void WatchContext();
    static EM_BOOL OnLost(int, const void*, void* self);
    static EM_BOOL OnRestored(int, const void*, void* self);

    std::string _selector;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = 0;
    double _pixelRatio = 1.0;
    int _cssHeight = 1;
    bool _lost = false;
};

}  // namespace engine
