#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/serialization/NrbfFormat.h"

namespace engine {

// What a writer states about one member: its name and the type information the stream gives for it.
struct NrbfMemberLayout {
    std::string_view name;
    BinaryType type = BinaryType::Object;
    // For Primitive and PrimitiveArray.
    PrimitiveType primitive = PrimitiveType::None;
    // For SystemClass and Class.
    std::string_view className = {};
    // For Class.
    std::int32_t libraryId = 0;
};

// What a writer states about a class: its full type name and its members in the order their values follow.
struct NrbfClassLayout {
    std::string_view name;
    std::span<const NrbfMemberLayout> members;
};

}  // namespace engine
