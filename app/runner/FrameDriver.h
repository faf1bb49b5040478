#pragma once

#include <string>

#include "platform/engine/Screen.h"

namespace runner {

// Where frames come from: a window with real time and rendering, or a headless loop with a fixed step.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // The engine exists now: attach what draws its frames.
    virtual void OnEngineCreated() {}
    // Pumps the platform's events into the engine and returns this frame's time in seconds.
    virtual double BeginFrame() = 0;
    // Presents the rendered frame and paces to the target frame rate.
    virtual void EndFrame() = 0;
    // Writes the last rendered frame as a PNG; returns the problem, or "".
    virtual std::string Screenshot(const std::string& file) = 0;
    // Turns or resizes the screen to `width` x `height` pixels at `ratio` device pixels per CSS pixel;
    // returns the problem, or "".
    virtual std::string Resize(int width, int height, double ratio) = 0;
};

// No window, nothing drawn, a fixed frame time.
class HeadlessDriver : public FrameDriver {
public:
    explicit HeadlessDriver(double dt) : _dt(dt) {}
    double BeginFrame() override { return _dt; }
    void EndFrame() override {}
    std::string Screenshot(const std::string&) override {
        return "there is nothing to take a picture of in --headless mode (use --offscreen)";
    }
    std::string Resize(int width, int height, double ratio) override {
        engine::Screen::SetSize(width, height);
        engine::Screen::SetPixelRatio(static_cast<float>(ratio));
        return {};
    }

private:
    double _dt;
};

}  // namespace runner
