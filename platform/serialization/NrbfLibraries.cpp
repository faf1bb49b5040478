/*
 * Keeps the declared library ids in a small fixed array and reports double, surplus or missing
 * declarations.
 */
#include "platform/serialization/NrbfLibraries.h"

#include <string>

namespace engine {

void NrbfLibraries::ReadDeclaration(NrbfInput& in, std::size_t maxNameBytes) {
    const std::size_t start = in.Offset();
    const std::int32_t id = in.ReadInt32("library id");
    // The name is read to check it and move the cursor on; only the id is kept.
    in.ReadString("library name", maxNameBytes);
    if (IsDeclared(id)) {
        in.FailAt(start, "library " + std::to_string(id) + " is declared twice");
    }
    if (_count == kMaxLibraries) {
        in.FailAt(start, "more than " + std::to_string(kMaxLibraries) + " libraries");
    }
    _ids[_count++] = id;
}

void NrbfLibraries::RequireDeclared(const NrbfInput& in) const {
    // Uses are noted in stream order, so the earliest missing one is reported.
    for (const auto& [libraryId, offset] : _earlyUses) {
        if (!IsDeclared(libraryId)) {
            in.FailAt(offset, "library " + std::to_string(libraryId) + " is never declared");
        }
    }
}

}  // namespace engine
