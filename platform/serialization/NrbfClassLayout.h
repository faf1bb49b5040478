#pragma once

#include <span>
#include <string_view>

#include "platform/serialization/NrbfMember.h"

namespace engine {

// What a writer states about a class: its full type name and its members in the order their values follow.
struct NrbfClassLayout {
    std::string_view name;
    std::span<const NrbfMember> members;
};

}  // namespace engine
