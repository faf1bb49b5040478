#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/bot/LevelRecord.h"

namespace levels {

// One simulated game: a level of the order (zero-based) played once from the given seed.
struct RunJob {
    int level = 0;
    std::uint64_t seed = 0;
};

// Plays the jobs in `workers` processes forked from this one, each taking every workers-th job, so the
// engine's one-per-process state stays one per process. `play` runs in the workers and must not need
// anything started in this process before the call (no engine, no background tasks). Results come back
// in the jobs' order; a run that gave none, or whose worker died, is empty. `onDone` is told of each
// result as it arrives, for progress.
std::vector<std::optional<bot::LevelRecord>> PlayInParallel(
    const std::vector<RunJob>& jobs, int workers,
    const std::function<std::optional<bot::LevelRecord>(const RunJob&, int worker)>& play,
    const std::function<void(std::size_t job)>& onDone);

// The cores this process may run on (what `taskset` leaves it), at least 1.
int AvailableCores();

}  // namespace levels
