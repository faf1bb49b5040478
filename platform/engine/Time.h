#pragma once

#include <cstdint>

namespace engine {

// The engine's clock: advanced once a frame by the frame loop.
class Clock {
public:
    void Advance(double dt) {
        _delta = dt;
        _time += dt;
        ++_frame;
    }
    void MarkLevelLoaded() { _levelLoadTime = _time; }
    double delta() const { return _delta; }
    double now() const { return _time; }
    double sinceLevelLoad() const { return _time - _levelLoadTime; }
    std::uint64_t frame() const { return _frame; }

private:
    double _delta = 0;
    double _time = 0;
    double _levelLoadTime = 0;
    std::uint64_t _frame = 0;
};

// Game time and frame time as the game reads them. Game time is kept in double internally.
class Time {
public:
    static float deltaTime();
    static float time();
    static double timeAsDouble();
    static float timeSinceLevelLoad();
    static std::uint64_t frameCount();
    // Wall-clock seconds since the program started.
    static float realtimeSinceStartup();
};

}  // namespace engine
