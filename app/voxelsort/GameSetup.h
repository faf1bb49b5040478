#pragma once

#include "app/runner/Runner.h"

namespace voxelsort {

// How the runner makes the game's frames and its first scene.
runner::RunnerSetup MakeRunnerSetup();

}  // namespace voxelsort
