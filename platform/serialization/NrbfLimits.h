#pragma once

#include <cstddef>

namespace engine {

// Bounds a reader puts on a stream from outside, so a hostile file cannot make it allocate or loop without
// end. The defaults are far above anything a save file of the game holds. (Nesting depth and the number of
// libraries have small fixed bounds inside the reader.)
struct NrbfLimits {
    std::size_t maxStringBytes = 1 << 16;
    std::size_t maxMembers = 256;
    std::size_t maxClasses = 256;
    std::size_t maxObjects = 1 << 16;
    std::size_t maxArrayLength = 1 << 22;
    // Member values and object-array elements of the whole stream together.
    std::size_t maxValues = 1 << 18;
    std::size_t maxRank = 32;
};

}  // namespace engine
