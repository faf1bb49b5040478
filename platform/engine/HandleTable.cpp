/*
 * Stores each item's pointer at the index of its pool id.
 */
#include "platform/engine/HandleTable.h"

namespace engine {

PoolId HandleTable::Add(void* item) {
    const PoolId id = _pool.Acquire();
    if (id.index >= _items.size()) _items.resize(id.index + 1);
    _items[id.index] = item;
    return id;
}

void HandleTable::Remove(PoolId id) {
    // A stale id must not clear a slot that has since been reused.
    if (!_pool.Valid(id)) return;
    _items[id.index] = nullptr;
    _pool.Release(id);
}

}  // namespace engine
