#pragma once

#include <cstdint>
#include <string_view>

#include "platform/serialization/NrbfFormat.h"

namespace engine {

// A member value or an array element. Objects (strings, class instances, arrays) are always reached
// through a reference, whether the stream wrote them inline or as their own record.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;
    std::int32_t id = 0;
    // A reference's object, as its index in the document; the reader fills it in once every object is known.
    std::uint32_t object = 0;
    // A fixed-size primitive as its little-endian bytes, a Char as its UTF-8 bytes. A Decimal is checked
    // and not kept: nothing the game reads holds one.
    std::uint64_t bits = 0;
};

struct NrbfClass {
    std::string_view name;
    // The accepted name (see NrbfReader) that `name` matched.
    std::string_view canonical;
    // The object whose record described the class; later records of the class name it.
    std::int32_t objectId = 0;
    // 0 for a class of the runtime's own library.
    std::int32_t libraryId = 0;
    std::uint32_t firstMember = 0;
    std::uint32_t memberCount = 0;
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray };
    Kind kind = Kind::Class;
    PrimitiveType elementType = PrimitiveType::None;
    std::int32_t id = 0;
    std::uint32_t classIndex = 0;
    // A class object's members are its class's, kept here too so a look-up needs no trip to the class.
    std::uint32_t firstMember = 0;
    std::uint32_t firstValue = 0;
    std::uint32_t valueCount = 0;
    // A primitive array's element count; its raw elements are in `data`.
    std::uint32_t length = 0;
    // A string's text, or a primitive array's raw elements.
    std::string_view data;
};

}  // namespace engine
