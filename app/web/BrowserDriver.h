#pragma once

#include <memory>

#include "app/runner/FrameDriver.h"
#include "platform/backend/web/BrowserCanvas.h"
#include "platform/backend/web/BrowserEvents.h"

namespace voxelsort {

// Frames from the browser's animation-frame callback: the page's events have already reached the engine
// (they arrive between frames), the canvas follows the viewport, and the browser shows what was drawn
// when the callback returns. Nothing here waits.
class BrowserDriver : public runner::FrameDriver {
public:
    explicit BrowserDriver(std::unique_ptr<engine::BrowserCanvas> canvas);
    ~BrowserDriver() override;

    void OnEngineCreated() override;
    double BeginFrame() override;
    void EndFrame() override {}
    std::string Screenshot(const std::string& file) override;
    // The page's viewport decides the canvas's size.
    std::string Resize(int, int, double) override { return "the browser's viewport sets the screen's size"; }

    engine::BrowserCanvas& canvas() { return *_canvas; }
    engine::BrowserEvents& events() { return _events; }

    // A hidden page rests: its audio is suspended and no frame runs, so no game time passes; the first
    // frame once it is shown again takes one ordinary step.
    void Rest(bool resting);
    bool resting() const { return _resting; }

private:
    std::unique_ptr<engine::BrowserCanvas> _canvas;
    engine::BrowserEvents _events;
    double _lastFrameMs = 0;
    bool _resting = false;
};

}  // namespace voxelsort
