/*
 * Paces frames against a running due time. BeginFrame measures the time since the last start, and
 * EndFrame moves the due time on by one interval and sleeps until then. Steps add to the due time
 * rather than to now, so small oversleeps do not pile up.
 */
#include "platform/backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

#include "platform/engine/Application.h"

namespace engine {

double FramePacer::PacedInterval(int targetFrameRate, int vSyncCount, bool vsyncActive) {
    if (vSyncCount > 0 && vsyncActive) return 0;
    if (targetFrameRate > 0) return 1.0 / targetFrameRate;
    return vSyncCount > 0 ? 1.0 / 60.0 : 0;
}

double FramePacer::BeginFrame() {
    const Clock::time_point now = Clock::now();
    const double elapsed = _started ? std::chrono::duration<double>(now - _frameStart).count() : 1.0 / 60.0;
    _frameStart = now;
    if (!_started) _nextDue = now;
    _started = true;
    return std::clamp(elapsed, 0.0, kLongestStep);
}

void FramePacer::EndFrame(bool vsyncActive) {
    const double interval = PacedInterval(Application::targetFrameRate, Application::vSyncCount, vsyncActive);
    if (interval <= 0) return;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    _nextDue += step;
    const Clock::time_point now = Clock::now();
    // Far behind (a slow frame, a rate change): start counting again from now instead of racing to catch up.
    if (_nextDue + step < now) _nextDue = now;
    // Up to one step late, the due time is already past and this returns at once, so the following
    // frames catch up.
    std::this_thread::sleep_until(_nextDue);
}

}  // namespace engine
