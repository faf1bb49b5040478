#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/render/InstanceList.h"

namespace engine {

// Instances written anew each frame (particles, outline copies). Each frame is written over the last one
// in place, so a batch that came out the same keeps its version and need not be uploaded again; memory is
// kept between frames.
class InstanceBatch {
public:
    InstanceBatch() : _id(NewInstanceListId()) {}

    void Begin() {
        _count = 0;
        _changed = false;
    }
    void End() {
        if (_count != _instances.size()) {
            _instances.resize(_count);
            _changed = true;
        }
        if (_changed) ++_version;
    }

    void Add(const MeshInstance& instance) {
        if (_count < _instances.size()) {
            MeshInstance& stored = _instances[_count];
            if (!SameBits(stored, instance)) {
                stored = instance;
                _changed = true;
            }
        } else {
            _instances.push_back(instance);
            _changed = true;
        }
        ++_count;
    }

    InstanceList list() const { return {_id, _version, instances()}; }
    std::span<const MeshInstance> instances() const { return {_instances.data(), _count}; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    const MeshInstance& operator[](std::size_t i) const { return _instances[i]; }
    auto begin() const { return instances().begin(); }
    auto end() const { return instances().end(); }

private:
    // Bit for bit, in one branch-free pass the compiler can vectorise.
    static bool SameBits(const MeshInstance& a, const MeshInstance& b) {
        constexpr std::size_t kWords = sizeof(MeshInstance) / sizeof(std::uint32_t);
        std::uint32_t x[kWords], y[kWords];
        std::memcpy(x, &a, sizeof x);
        std::memcpy(y, &b, sizeof y);
        std::uint32_t difference = 0;
        for (std::size_t i = 0; i < kWords; ++i) difference |= x[i] ^ y[i];
        return difference == 0;
    }

    std::uint64_t _id;
    std::uint64_t _version = 1;
    std::vector<MeshInstance> _instances;
    std::size_t _count = 0;
    bool _changed = false;
};

}  // namespace engine
