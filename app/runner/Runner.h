#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/runner/RunnerSetup.h"

namespace runner {

// The program around the engine on the desktop: a session run frame after frame to its end. Returns the
// process exit status: 0 done, 1 a failure while running, 2 a bad command line or script.
int Run(const std::vector<std::string>& args, const RunnerSetup& setup, std::ostream& out, std::ostream& err);

}  // namespace runner
