#pragma once

#include <memory>
#include <optional>

#include "app/runner/FrameDriver.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/Window.h"

namespace voxelsort {

// Frames from a real window (or SDL's offscreen driver): events in, rendering, presenting, pacing.
class WindowDriver : public runner::FrameDriver {
public:
    WindowDriver(std::unique_ptr<engine::Window> window, std::optional<double> fixedDt);
    ~WindowDriver() override;

    void OnEngineCreated() override;
    double BeginFrame() override;
    void EndFrame() override;
    std::string Screenshot(const std::string& file) override;
    std::string Resize(int width, int height, double ratio) override;

private:
    std::unique_ptr<engine::Window> _window;
    engine::FramePacer _pacer;
    std::optional<double> _fixedDt;
};

}  // namespace voxelsort
