#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Handles.h"

namespace engine {

// The components of one kind that a platform service works on, kept from their OnCreate to their OnDestroy
// so a per-frame pass does not search the whole scene. Kept in the order they woke.
template <class T>
class LiveComponents {
public:
    void Add(T& component) { _items.emplace_back(&component); }
    void Remove(const T& component) {
        const PoolId id = component.id();
        std::erase_if(_items, [id](const ComponentHandle<T>& h) { return h.id() == id || !h; });
    }
    // The ones still alive, in waking order.
    std::vector<T*> Get() const {
        std::vector<T*> out;
        out.reserve(_items.size());
        for (const auto& h : _items) {
            if (T* c = h.Get()) out.push_back(c);
        }
        return out;
    }

private:
    std::vector<ComponentHandle<T>> _items;
};

}  // namespace engine
