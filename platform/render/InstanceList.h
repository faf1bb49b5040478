#pragma once

#include <cstdint>
#include <span>

#include "platform/render/MeshInstance.h"

namespace engine {

// A list of instances as the GPU side keeps it: an id no other list ever has, and a version that moves
// whenever what the list holds changes, so an upload is skipped while both stay.
struct InstanceList {
    std::uint64_t id = 0;
    std::uint64_t version = 0;
    std::span<const MeshInstance> instances;
};

// A fresh id for a list being made.
std::uint64_t NewInstanceListId();

}  // namespace engine
