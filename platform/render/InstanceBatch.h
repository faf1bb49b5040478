#pragma once

#include <cstring>
#include <span>
#include <vector>

#include "platform/render/MeshInstance.h"

namespace engine {

// One mesh's instances for this frame. Each frame is written over the last one in place, so a batch that
// came out the same is known as such and need not be uploaded again; memory is kept between frames.
class InstanceBatch {
public:
    void Begin() {
        _count = 0;
        _changed = false;
    }
    void Add(const MeshInstance& instance) {
        if (_count < _instances.size()) {
            MeshInstance& slot = _instances[_count];
            if (std::memcmp(&slot, &instance, sizeof(MeshInstance)) != 0) {
                slot = instance;
                _changed = true;
            }
        } else {
            _instances.push_back(instance);
            _changed = true;
        }
        ++_count;
    }
    void End() {
        if (_count == _instances.size()) return;
        _instances.resize(_count);
        _changed = true;
    }

    // Differs from the previous frame's batch.
    bool changed() const { return _changed; }
    std::span<const MeshInstance> instances() const { return {_instances.data(), _count}; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    const MeshInstance& operator[](std::size_t i) const { return _instances[i]; }
    auto begin() const { return instances().begin(); }
    auto end() const { return instances().end(); }

private:
    std::vector<MeshInstance> _instances;
    std::size_t _count = 0;
    bool _changed = true;
};

}  // namespace engine
