#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/InstanceList.h"

namespace engine {

class MeshRenderer;

// The lasting instances of one mesh under one parent. Each renderer keeps its place until it leaves, so a
// frame in which nothing changed writes nothing, and the list's version tells the GPU side when to upload.
class InstancePool {
public:
    InstancePool() : _id(NewInstanceListId()) {}

    std::uint32_t Add(const MeshInstance& instance, const MeshRenderer* owner) {
        _instances.push_back(instance);
        _owners.push_back(owner);
        ++_version;
        return static_cast<std::uint32_t>(_instances.size() - 1);
    }
    // Frees place `at` by moving the last instance into it; returns that instance's owner (who must learn its
    // new place), or nullptr when `at` was the last.
    const MeshRenderer* Remove(std::uint32_t at) {
        ++_version;
        const MeshRenderer* moved = nullptr;
        if (at + 1 != _instances.size()) {
            _instances[at] = _instances.back();
            _owners[at] = _owners.back();
            moved = _owners[at];
        }
        _instances.pop_back();
        _owners.pop_back();
        return moved;
    }
    MeshInstance& Edit(std::uint32_t at) {
        ++_version;
        return _instances[at];
    }
    const MeshInstance& operator[](std::uint32_t at) const { return _instances[at]; }

    InstanceList list() const { return {_id, _version, _instances}; }
    std::size_t size() const { return _instances.size(); }
    bool empty() const { return _instances.empty(); }

private:
    std::uint64_t _id;
    std::uint64_t _version = 1;
    std::vector<MeshInstance> _instances;
    std::vector<const MeshRenderer*> _owners;
};

}  // namespace engine
