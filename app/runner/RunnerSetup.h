#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/runner/FrameDriver.h"
#include "app/runner/RunnerHost.h"
#include "app/runner/RunnerOptions.h"

namespace engine {
class Engine;
}

namespace runner {

// How a program plugs into the runner: what makes its frames, and what builds its first scene and answers
// the runner's questions (the host).
struct RunnerSetup {
    std::function<std::unique_ptr<FrameDriver>(const RunnerOptions&, std::string& error)> makeDriver;
    std::function<std::unique_ptr<RunnerHost>(engine::Engine&, const RunnerOptions&, FrameDriver&)> setUp;
};

}  // namespace runner
