#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Index + generation of one slot of an IdPool; generation 0 is never valid.
struct PoolId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

// The one generational id pool behind object and component handles, routines and tweens: a free list, a
// next index and a generation per slot. Generations come from one counter for the whole process, so an
// id from an earlier pool or engine never matches a later slot.
class IdPool {
public:
    PoolId Acquire();
    // Frees the slot; an id that is no longer valid does nothing.
    void Release(PoolId id);
    bool Valid(PoolId id) const {
        return id.generation != 0 && id.index < _generations.size() && _generations[id.index] == id.generation;
    }
    // The id that slot `index` holds now; generation 0 while it is free.
    PoolId IdAt(std::uint32_t index) const { return {index, index < _generations.size() ? _generations[index] : 0}; }
    // Slots ever made: every valid index is below it.
    std::uint32_t slotCount() const { return static_cast<std::uint32_t>(_generations.size()); }
    std::size_t liveCount() const { return _generations.size() - _free.size(); }

private:
    std::vector<std::uint32_t> _generations;  // 0 while the slot is free
    std::vector<std::uint32_t> _free;
};

}  // namespace engine
