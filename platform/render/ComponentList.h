#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

// Live components of one kind for a per-frame pass, each with `Data` the pass keeps for it, side by side
// in one dense array. Adding and removing are O(1), so tearing down a model of tens of thousands of cubes
// stays cheap; order is not kept.
template <class T, class Data = std::monostate>
class ComponentList {
public:
    struct Entry {
        T* item;
        [[no_unique_address]] Data data;
    };

    void Add(T& item) {
        if (_index.contains(&item)) return;
        _index.emplace(&item, _entries.size());
        _entries.push_back({&item, Data{}});
    }

    void Remove(T& item) {
        const auto it = _index.find(&item);
        if (it == _index.end()) return;
        const std::size_t at = it->second;
        _index.erase(it);
        if (at + 1 != _entries.size()) {
            _entries[at] = _entries.back();
            _index[_entries[at].item] = at;
        }
        _entries.pop_back();
    }

    // The pass's data for `item`, or nullptr when it is not in the list.
    Data* DataOf(const T* item) {
        const auto it = _index.find(item);
        return it == _index.end() ? nullptr : &_entries[it->second].data;
    }

    std::span<Entry> entries() { return _entries; }
    std::span<const Entry> entries() const { return _entries; }
    std::size_t size() const { return _entries.size(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<const T*, std::size_t> _index;
};

}  // namespace engine
