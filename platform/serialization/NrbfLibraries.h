#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/serialization/NrbfInput.h"

namespace engine {

// The libraries a stream declares and the ids its class records name them by. A record may name a library
// that is declared only later, so such names are noted and checked once the stream has ended.
class NrbfLibraries {
public:
    // A BinaryLibrary record, after its record type.
    void ReadDeclaration(NrbfInput& in, std::size_t maxNameBytes);
    // A library id the stream named at `offset`.
    void NoteUse(std::int32_t libraryId, std::size_t offset) {
        if (!IsDeclared(libraryId)) {
            _earlyUses.emplace_back(libraryId, offset);
        }
    }
    // Fails at the first use of a library that the stream never declared.
    void RequireDeclared(const NrbfInput& in) const;

private:
    bool IsDeclared(std::int32_t libraryId) const {
        const auto end = _ids.begin() + static_cast<std::ptrdiff_t>(_count);
        return std::find(_ids.begin(), end, libraryId) != end;
    }

    // Real streams name a library or two; a fixed bound keeps the parse free of allocations of its own.
    static constexpr std::size_t kMaxLibraries = 16;

    std::array<std::int32_t, kMaxLibraries> _ids;
    std::size_t _count = 0;
    // Library ids named before their declaration, with where.
    std::vector<std::pair<std::int32_t, std::size_t>> _earlyUses;
};

}  // namespace engine
