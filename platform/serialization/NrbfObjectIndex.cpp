/*
 * Maps object ids to positions in the span given to Build. Build measures the spread of the ids
 * and fills one of two structures: a table addressed by id, or a list of pairs that is sorted for
 * binary search. Find tells them apart by whether the table is empty, and with neither filled
 * every lookup gives kNone.
 */
#include "platform/serialization/NrbfObjectIndex.h"

#include <algorithm>
#include <string>

#include "platform/serialization/NrbfError.h"

namespace engine {
namespace {

NrbfError Repeated(std::int32_t id) {
    return NrbfError("object id " + std::to_string(id) + " is used twice");
}

}  // namespace

void NrbfObjectIndex::Build(std::span<const NrbfObject> objects) {
    if (objects.empty()) {
        return;
    }
    // Held in 64 bits because the distance between two 32-bit ids can overflow 32 bits.
    std::int64_t low = objects.front().id;
    std::int64_t high = low;
    for (const NrbfObject& object : objects) {
        low = std::min<std::int64_t>(low, object.id);
        high = std::max<std::int64_t>(high, object.id);
    }
    // A table by id when it is small next to the object count, as it is for every real writer.
    const auto count = static_cast<std::int64_t>(objects.size());
    // Ids 1, 2 and 60 spread over 59, below 2 * 3 + 64 = 70, and get a table of 60 entries; with
    // 71 in place of 60 the spread is 70 and the pairs are sorted instead.
    if (high - low < 2 * count + 64) {
        _directBase = low;
        _direct.assign(static_cast<std::size_t>(high - low + 1), kNone);
        for (std::uint32_t i = 0; i < objects.size(); ++i) {
            std::uint32_t& entry = _direct[static_cast<std::size_t>(objects[i].id - low)];
            if (entry != kNone) {
                throw Repeated(objects[i].id);
            }
            entry = i;
        }
        return;
    }
    _sorted.reserve(objects.size());
    for (std::uint32_t i = 0; i < objects.size(); ++i) {
        _sorted.emplace_back(objects[i].id, i);
    }
    std::sort(_sorted.begin(), _sorted.end());
    // Sorting has put equal ids side by side, so comparing neighbours finds a repeat.
    const auto twice = std::adjacent_find(_sorted.begin(), _sorted.end(),
                                          [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != _sorted.end()) {
        throw Repeated(twice->first);
    }
}

std::uint32_t NrbfObjectIndex::Find(std::int32_t id) const {
    if (!_direct.empty()) {
        const std::int64_t entry = std::int64_t{id} - _directBase;
        if (entry < 0 || entry >= static_cast<std::int64_t>(_direct.size())) {
            return kNone;
        }
        // A gap between ids holds kNone already and needs no test of its own.
        return _direct[static_cast<std::size_t>(entry)];
    }
    const auto at = std::lower_bound(_sorted.begin(), _sorted.end(), id,
                                     [](const auto& entry, std::int32_t key) { return entry.first < key; });
    return at != _sorted.end() && at->first == id ? at->second : kNone;
}

}  // namespace engine
