#pragma once

#include <cstddef>

#include "platform/serialization/NrbfAcceptedClasses.h"
#include "platform/serialization/NrbfFormat.h"
#include "platform/serialization/NrbfInput.h"
#include "platform/serialization/NrbfLibraries.h"
#include "platform/serialization/NrbfMember.h"
#include "platform/serialization/NrbfPrimitives.h"

namespace engine {

// What a stream says beside a member's or an array element's binary type: the primitive type, or the
// class it holds (which must be accepted) and that class's library.
class NrbfTypeInfoReader {
public:
    NrbfTypeInfoReader(NrbfInput& in, std::size_t maxNameBytes, const NrbfAcceptedClasses& accepted,
                       NrbfLibraries& libraries)
        : _in(in), _maxNameBytes(maxNameBytes), _accepted(accepted), _libraries(libraries) {}

    // Fills in `member`'s type in place.
    void Read(BinaryType type, NrbfMember& member) {
        member.type = type;
        if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray) {
            member.primitive = ReadPrimitiveType(_in, "primitive type");
        } else if (type == BinaryType::SystemClass || type == BinaryType::Class) {
            ReadClassInfo(type);
        }
    }

private:
    // The class a member holds is checked here; its objects carry their own class records.
    void ReadClassInfo(BinaryType type);

    NrbfInput& _in;
    std::size_t _maxNameBytes;
    const NrbfAcceptedClasses& _accepted;
    NrbfLibraries& _libraries;
};

}  // namespace engine
