#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};
static_assert(sizeof(MeshVertex) == 6 * sizeof(float), "vertices are uploaded as tightly packed floats");

// Triangles wound counter-clockwise seen from the side their normals face.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

}  // namespace engine
