#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "platform/engine/Input.h"

namespace engine {
class Engine;
}

namespace runner {

// Writes a run's seed, frame times and raw inputs as a script that replays the run exactly.
class InputRecorder {
public:
    InputRecorder(engine::Engine& engine, std::uint64_t seed);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Called with each frame's time before the frame runs.
    void BeforeFrame(double dt);
    std::string Script() const { return _out.str(); }
    // Returns the problem, or "" once written.
    std::string Save(const std::string& file) const;

private:
    void CatchUp();

    engine::Engine& _engine;
    std::ostringstream _out;
    std::uint64_t _framesWritten = 0;
    double _dt = -1;
};

}  // namespace runner
