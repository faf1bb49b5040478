#include "platform/engine/IdPool.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint32_t> gNextGeneration{1};
}  // namespace

PoolId IdPool::Acquire() {
    std::uint32_t index;
    if (_free.empty()) {
        index = static_cast<std::uint32_t>(_generations.size());
        _generations.push_back(0);
    } else {
        index = _free.back();
        _free.pop_back();
    }
    std::uint32_t generation = gNextGeneration++;
    // After four billion ids the counter wraps; 0 stays "none".
    if (generation == 0) generation = gNextGeneration++;
    _generations[index] = generation;
    return {index, generation};
}

void IdPool::Release(PoolId id) {
    if (!Valid(id)) return;
    _generations[id.index] = 0;
    _free.push_back(id.index);
}

}  // namespace engine
