#include "platform/engine/HandleTable.h"

#include <atomic>

namespace engine {
namespace {
// Shared by every table and engine of the process, so no generation ever repeats.
std::atomic<std::uint32_t> gNextGeneration{1};
}  // namespace

HandleId HandleTable::Add(void* item) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    const std::uint32_t generation = gNextGeneration++;
    _slots[index] = {item, generation};
    return {index, generation};
}

void HandleTable::Remove(HandleId id) {
    if (id.index >= _slots.size() || _slots[id.index].generation != id.generation) return;
    _slots[id.index] = {};
    _free.push_back(id.index);
}

}  // namespace engine
