#include "app/web/BrowserDriver.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/render_gl/GlRenderer.h"
#include "platform/render_gl/Screenshot.h"

namespace voxelsort {
namespace {

constexpr const char* kCanvas = "#canvas";
// As on the desktop, a stall (a slow load, a busy browser) is not one giant step.
constexpr double kLongestStep = 0.1;

engine::GlRenderer& Renderer() { return engine::Engine::Current()->Service<engine::GlRenderer>(); }

}  // namespace

BrowserDriver::BrowserDriver(std::unique_ptr<engine::BrowserCanvas> canvas)
    : _canvas(std::move(canvas)), _events(kCanvas, *_canvas) {}

BrowserDriver::~BrowserDriver() = default;

void BrowserDriver::OnEngineCreated() {
    Renderer().Attach();
    // The lost context's objects are gone with it; the restored context gets new ones, and the next frame
    // uploads what it draws. Touches come back too: the new context dropped the canvas's listeners.
    _canvas->onContextLost = [] { Renderer().OnContextLost(); };
    _canvas->onContextRestored = [this] {
        Renderer().OnContextRestored();
        _events.ListenToCanvas();
    };
}

double BrowserDriver::BeginFrame() {
    _canvas->FollowViewport();
    const double now = emscripten_get_now();
    // The first frame, and the first after the page rested, take one ordinary step.
    const double seconds = _lastFrameMs > 0 ? (now - _lastFrameMs) / 1000.0 : 1.0 / 60.0;
    _lastFrameMs = now;
    return std::clamp(seconds, 0.0, kLongestStep);
}

void BrowserDriver::Rest(bool resting) {
    _resting = resting;
    _lastFrameMs = 0;
    engine::Audio::SetSuspended(resting);
}

std::string BrowserDriver::Screenshot(const std::string& file) { return engine::Screenshot::Save(file); }

}  // namespace voxelsort
