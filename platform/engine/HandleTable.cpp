#include "platform/engine/HandleTable.h"

namespace engine {

HandleId HandleTable::Add(void* item) {
    const PoolId id = _pool.Acquire();
    if (id.index >= _items.size()) _items.resize(id.index + 1);
    _items[id.index] = item;
    return {id.index, id.generation};
}

void HandleTable::Remove(HandleId id) {
    if (!_pool.Valid({id.index, id.generation})) return;
    _items[id.index] = nullptr;
    _pool.Release({id.index, id.generation});
}

}  // namespace engine
