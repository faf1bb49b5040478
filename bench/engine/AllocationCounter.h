#pragma once

#include <cstdint>

namespace bench_engine {

// Heap allocations the program has made so far, counted by its replacement of the global operator new.
std::uint64_t AllocationCount();

}  // namespace bench_engine
