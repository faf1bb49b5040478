#pragma once

#include <cstdint>

namespace engine {

// What an IdPool hands out, and so what every handle holds: objects, components, routines and tweens.
// Generation 0 means "none"; generations are never reused within a process, so an id from an earlier
// pool or engine never reaches a later entry that took its index.
struct PoolId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const PoolId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

}  // namespace engine
