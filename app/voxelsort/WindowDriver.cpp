/*
 * Runs frames on a window: BeginFrame takes in events and the screen size and returns the step,
 * and EndFrame presents and paces.
 */
#include "app/voxelsort/WindowDriver.h"

#include "platform/engine/Engine.h"
#include "platform/render_gl/GlRenderer.h"
#include "platform/render_gl/Screenshot.h"

namespace voxelsort {

WindowDriver::WindowDriver(std::unique_ptr<engine::Window> window, std::optional<double> fixedDt)
    : _window(std::move(window)), _fixedDt(fixedDt) {}

WindowDriver::~WindowDriver() = default;

void WindowDriver::OnEngineCreated() {
    // The renderer draws at the engine's render step from now on.
    if (!_window->headless()) engine::Engine::Current()->Service<engine::GlRenderer>().Attach();
}

double WindowDriver::BeginFrame() {
    _window->PollEvents();
    _window->UpdateScreenSize();
    // Called even when a fixed step is set, since EndFrame uses the same pacer. With a fixed step
    // of 0.02, a frame measured at 0.05 still returns 0.02.
    const double measured = _pacer.BeginFrame();
    return _fixedDt ? *_fixedDt : measured;
}

void WindowDriver::EndFrame() {
    _window->Present();
    _pacer.EndFrame(_window->vsyncActive());
}

std::string WindowDriver::Screenshot(const std::string& file) { return engine::Screenshot::Save(file); }

std::string WindowDriver::Resize(int width, int height, double ratio) {
    _window->Resize(width, height, static_cast<float>(ratio));
    // An empty string means there is nothing to report; BrowserDriver returns its refusal this
    // way.
    return {};
}

}  // namespace voxelsort
