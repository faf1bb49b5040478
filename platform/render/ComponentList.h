#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

// Live components of one kind for a per-frame pass: adding and removing are O(1), so tearing down a
// model of tens of thousands of cubes stays cheap. Order is not kept.
template <class T>
class ComponentList {
public:
    void Add(T& item) {
        if (_index.contains(&item)) return;
        _index.emplace(&item, _items.size());
        _items.push_back(&item);
    }

    void Remove(T& item) {
        const auto it = _index.find(&item);
        if (it == _index.end()) return;
        const std::size_t slot = it->second;
        _index.erase(it);
        T* last = _items.back();
        _items.pop_back();
        if (last != &item) {
            _items[slot] = last;
            _index[last] = slot;
        }
    }

    std::span<T* const> items() const { return _items; }
    std::size_t size() const { return _items.size(); }

private:
    std::vector<T*> _items;
    std::unordered_map<const T*, std::size_t> _index;
};

}  // namespace engine
