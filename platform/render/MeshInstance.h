#pragma once

#include <array>

#include "platform/engine/Color.h"

namespace engine {

// One drawn copy of a mesh, laid out as the GPU reads it per instance.
struct MeshInstance {
    // Column-major; relative to the parent matrix its list is drawn with (the identity for lists in world
    // space).
    std::array<float, 16> world;
    Color color;
    float outline = 0;  // the highlight's width in pixels while the object is outlined, else 0
    float symbol = -1;  // the shape drawn on the faces, or below 0 for none
};
static_assert(sizeof(MeshInstance) == 22 * sizeof(float), "instances are uploaded as tightly packed floats");

}  // namespace engine
