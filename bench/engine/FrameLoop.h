#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "AllocationCounter.h"

namespace bench_engine {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// Runs one frame per iteration after a few frames of warm-up (first-use growth of arrays and pools is
// not the steady state), and reports items per second and heap allocations per frame.
template <class Frame>
void RunFrames(benchmark::State& state, std::int64_t itemsPerFrame, Frame&& frame) {
    for (int i = 0; i < 5; ++i) frame();
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) frame();
    const std::uint64_t allocations = AllocationCount() - before;
    state.SetItemsProcessed(state.iterations() * itemsPerFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

}  // namespace bench_engine
