#pragma once

#include <string_view>

#include "platform/serialization/NrbfFormat.h"

namespace engine {

// One member of a class record as a reader found it: its name and how its value is written.
struct NrbfMember {
    std::string_view name;
    BinaryType type = BinaryType::Object;
    // For Primitive and PrimitiveArray.
    PrimitiveType primitive = PrimitiveType::None;
};

}  // namespace engine
