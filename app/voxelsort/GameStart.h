#pragma once

#include <memory>

#include "app/runner/FrameDriver.h"
#include "app/runner/RunnerHost.h"
#include "app/runner/RunnerOptions.h"

namespace engine {
class Engine;
}

namespace voxelsort {

// The game's first scene (the loading scene, which loads the main one) and the host the runner asks;
// the desktop program and the web page start the game the same way. Null when the scene cannot load.
std::unique_ptr<runner::RunnerHost> StartGame(engine::Engine& engine, const runner::RunnerOptions& options,
                                              runner::FrameDriver& driver);

}  // namespace voxelsort
