#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/PoolId.h"

namespace engine {

// Hands out generations, each one once. Pools share the process's source unless given their own.
class GenerationSource {
public:
    constexpr explicit GenerationSource(std::uint32_t first = 1) : _next(first) {}
    // Once all 2^32 - 1 generations are spent the program ends with a message: a repeat would let an old
    // handle reach whatever took its index.
    std::uint32_t Next();
    static GenerationSource& Process();

private:
    std::atomic<std::uint32_t> _next;
};

// The one generational id pool behind object and component handles, routines and tweens: a free list, a
// next index and a generation per index. Generations come from one source for the whole process, so an
// id from an earlier pool or engine never matches a later entry.
class IdPool {
public:
    explicit IdPool(GenerationSource& generations = GenerationSource::Process()) : _source(&generations) {}

    PoolId Acquire();
    // Frees the id's index for reuse; an id that is no longer valid does nothing.
    void Release(PoolId id);
    bool Valid(PoolId id) const {
        return id.generation != 0 && id.index < _generations.size() && _generations[id.index] == id.generation;
    }
    // The id that `index` holds now; generation 0 while it is free.
    PoolId IdAt(std::uint32_t index) const { return {index, index < _generations.size() ? _generations[index] : 0}; }
    std::size_t liveCount() const { return _generations.size() - _free.size(); }

private:
    GenerationSource* _source;
    std::vector<std::uint32_t> _generations;  // by index; 0 while the index is free
    std::vector<std::uint32_t> _free;
};

}  // namespace engine
