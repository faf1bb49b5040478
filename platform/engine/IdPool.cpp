/*
 * Hands out index and generation pairs; freed indices are reused, but each time with a new
 * generation, so an old id stops matching its slot.
 */
#include "platform/engine/IdPool.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

std::uint32_t GenerationSource::Next() {
    const std::uint32_t generation = _next.fetch_add(1);
    // Zero means the counter has wrapped; it also marks a released slot, so it cannot be issued.
    if (generation == 0) {
        std::fputs("Every id generation has been handed out; ending rather than reusing one\n", stderr);
        std::abort();
    }
    return generation;
}

GenerationSource& GenerationSource::Process() {
    static GenerationSource source;
    return source;
}

PoolId IdPool::Acquire() {
    std::uint32_t index;
    if (_free.empty()) {
        index = static_cast<std::uint32_t>(_generations.size());
        _generations.push_back(0);
    } else {
        index = _free.back();
        _free.pop_back();
    }
    const std::uint32_t generation = _source->Next();
    _generations[index] = generation;
    return {index, generation};
}

void IdPool::Release(PoolId id) {
    // Stops a repeated release from putting one index into _free twice.
    if (!Valid(id)) return;
    _generations[id.index] = 0;
    _free.push_back(id.index);
}

}  // namespace engine
