#pragma once

#include <array>

#include "platform/engine/Color.h"

namespace engine {

// One drawn copy of a mesh, laid out as the GPU reads it per instance.
struct MeshInstance {
    std::array<float, 16> world;  // column-major
    Color color;
    float outline = 0;  // the highlight's width in pixels while the object is outlined, else 0
};
static_assert(sizeof(MeshInstance) == 21 * sizeof(float), "instances are uploaded as tightly packed floats");

}  // namespace engine
