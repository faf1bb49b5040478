#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/serialization/NrbfInput.h"

namespace engine {

// An object whose member values or elements are still to come, as positions in the document's values.
struct NrbfPendingObject {
    std::uint32_t next;
    std::uint32_t end;
    std::uint32_t firstValue;
    std::uint32_t firstMember;
    // Array elements are always records: primitive elements are read with their array.
    bool isArray;
};

// The objects open at one point of the stream, innermost last. The reader keeps nested objects here
// instead of recursing, so no input decides how deep its calls go.
class NrbfPendingObjects {
public:
    bool Empty() const { return _depth == 0; }
    std::size_t Depth() const { return _depth; }
    NrbfPendingObject& Innermost() { return _objects[_depth - 1]; }

    void Open(const NrbfPendingObject& object, const NrbfInput& in) {
        if (_depth == kMaxDepth) {
            in.Fail("objects nest deeper than " + std::to_string(kMaxDepth));
        }
        _objects[_depth++] = object;
    }
    void Close() { --_depth; }

private:
    // Real streams nest objects a few deep; a fixed bound keeps the parse free of allocations of its own.
    static constexpr std::size_t kMaxDepth = 32;

    std::array<NrbfPendingObject, kMaxDepth> _objects;
    std::size_t _depth = 0;
};

}  // namespace engine
