#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/render/MeshInstance.h"

namespace engine {

// One mesh's instances for this frame. Each frame is written over the last one in place, so a batch that
// came out the same is known as such and need not be uploaded again; memory is kept between frames. A slot
// also remembers which renderer filled it at which world stamp: while both stay, its world matrix is
// neither fetched nor compared, which keeps a still model of tens of thousands of cubes cheap.
class InstanceBatch {
public:
    void Begin() {
        _count = 0;
        _changed = false;
    }
    void End() {
        if (_count == _instances.size()) return;
        _instances.resize(_count);
        _sources.resize(_count);
        _changed = true;
    }

    // An instance without a lasting source (a particle, an outline copy).
    void Add(const MeshInstance& instance) {
        if (_count < _instances.size()) {
            _sources[_count] = {};
            MeshInstance& slot = _instances[_count];
            if (!SameBits(slot, instance)) {
                slot = instance;
                _changed = true;
            }
        } else {
            _instances.push_back(instance);
            _sources.push_back({});
            _changed = true;
        }
        ++_count;
    }

    // A renderer's instance; `world()` gives its world matrix and is called only when the slot needs it.
    template <class WorldMatrix>
    void Add(const void* renderer, std::uint64_t worldStamp, const Color& color, float outline,
             WorldMatrix&& world) {
        const Source source{renderer, worldStamp};
        if (_count < _instances.size()) {
            MeshInstance& slot = _instances[_count];
            if (_sources[_count] != source) {
                _sources[_count] = source;
                slot.world = world().m;
                _changed = true;
            }
            if (slot.color != color || slot.outline != outline) {
                slot.color = color;
                slot.outline = outline;
                _changed = true;
            }
        } else {
            _instances.push_back({world().m, color, outline});
            _sources.push_back(source);
            _changed = true;
        }
        ++_count;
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
    struct Source {
        const void* renderer = nullptr;
        std::uint64_t worldStamp = 0;
        bool operator==(const Source&) const = default;
    };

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

    std::vector<MeshInstance> _instances;
    std::vector<Source> _sources;
    std::size_t _count = 0;
    bool _changed = true;
};

}  // namespace engine
