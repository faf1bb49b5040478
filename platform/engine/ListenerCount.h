#pragma once

#include <cstddef>

namespace engine {

// Code listeners held by every event of the process: a count that grows with each level is a listener
// that outlives what it listens for.
class ListenerCount {
public:
    static std::size_t Live();
    static void Change(std::ptrdiff_t delta);
};

}  // namespace engine
