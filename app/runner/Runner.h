#pragma once

#include <functional>
#include <iosfwd>
#include <memory>

#include "app/runner/FrameDriver.h"
#include "app/runner/RunnerHost.h"
#include "app/runner/RunnerOptions.h"
#include "app/runner/Script.h"

namespace engine {
class Engine;
}

namespace runner {

// The program around the engine: options, the frame loop, scripts, recording, the final screenshot and
// the quit path. The game plugs in through `setUp` (build the first scene) and a host.
struct RunnerSetup {
    std::function<std::unique_ptr<FrameDriver>(const RunnerOptions&, std::string& error)> makeDriver;
    std::function<std::unique_ptr<RunnerHost>(engine::Engine&, const RunnerOptions&, FrameDriver&)> setUp;
};

// Returns the process exit status: 0 done, 1 a failure while running, 2 a bad command line or script.
int Run(const std::vector<std::string>& args, const RunnerSetup& setup, std::ostream& out, std::ostream& err);

}  // namespace runner
