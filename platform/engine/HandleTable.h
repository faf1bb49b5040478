#pragma once

#include <vector>

#include "platform/engine/Handles.h"
#include "platform/engine/IdPool.h"

namespace engine {

// Live objects or components, addressed by index + generation from the id pool.
class HandleTable {
public:
    PoolId Add(void* item);
    void Remove(PoolId id);
    void* Resolve(PoolId id) const { return _pool.Valid(id) ? _items[id.index] : nullptr; }
    std::size_t liveCount() const { return _pool.liveCount(); }

private:
    IdPool _pool;
    std::vector<void*> _items;  // by index
};

}  // namespace engine
