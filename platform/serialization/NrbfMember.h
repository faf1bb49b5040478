#pragma once

#include <cstdint>
#include <string_view>

#include "platform/serialization/NrbfFormat.h"

namespace engine {

// One member of a class record: its name and the type information the stream gives for it.
struct NrbfMember {
    std::string_view name;
    BinaryType type = BinaryType::Object;
    // For Primitive and PrimitiveArray.
    PrimitiveType primitive = PrimitiveType::None;
    // For SystemClass and Class.
    std::string_view className = {};
    // For Class.
    std::int32_t libraryId = 0;
};

}  // namespace engine
