#pragma once

#include <chrono>

namespace engine {

// Frame times for a real-time loop, and the wait that keeps it to Application::targetFrameRate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds from one frame to the next to wait for, or 0 to run unpaced. A working vsync paces by itself
    // while vSyncCount asks for it; otherwise the target frame rate counts, and a vsync asked for but
    // missing (the offscreen driver) stands in as a 60 Hz display.
    static double PacedInterval(int targetFrameRate, int vSyncCount, bool vsyncActive);

    // Seconds since the previous frame began (1/60 for the first), at most kLongestStep so that a stall
    // or a debugger break does not become one giant step.
    double BeginFrame();
    // Waits until the next frame is due.
    void EndFrame(bool vsyncActive);

    static constexpr double kLongestStep = 0.1;

private:
    Clock::time_point _frameStart{};
    Clock::time_point _nextDue{};
    bool _started = false;
};

}  // namespace engine
