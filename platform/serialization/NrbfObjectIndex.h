#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/serialization/NrbfObject.h"

namespace engine {

// Where each object of a document stands, by its id.
class NrbfObjectIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // Fails with an NrbfError when two objects share an id.
    void Build(std::span<const NrbfObject> objects);
    // The object's index in the span it was built from, or kNone.
    std::uint32_t Find(std::int32_t id) const;

private:
    // Ids are usually a small dense range: then indices by id - _directBase, kNone for gaps. Otherwise
    // (id, index) pairs, sorted by id.
    std::vector<std::uint32_t> _direct;
    std::int64_t _directBase = 0;
    std::vector<std::pair<std::int32_t, std::uint32_t>> _sorted;
};

}  // namespace engine
