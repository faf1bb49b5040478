/*
 * Maps index-and-generation handles to raw pointers that the table does not own. Add reuses slots
 * emptied by Remove under a new generation, so Resolve returns null for a handle whose slot has
 * since been refilled.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Handles.h"

namespace engine {

// Slots of live objects or components, addressed by index + generation.
class HandleTable {
public:
    HandleId Add(void* item);
    void Remove(HandleId id);
    void* Resolve(HandleId id) const {
        if (id.index >= _slots.size()) return nullptr;
        const Slot& slot = _slots[id.index];
        // An emptied slot matches generation 0, but its item is null.
        return slot.generation == id.generation ? slot.item : nullptr;
    }
    std::size_t liveCount() const { return _slots.size() - _free.size(); }

private:
    struct Slot {
        void* item = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
};

}  // namespace engine
