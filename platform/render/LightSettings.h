#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace engine {

// One soft sun from above and in front (the camera looks along +z), over a sky/ground ambient fill, so
// tops read brightest, faces towards the camera next and the sides a little darker.
struct LightSettings {
    Vector3 towardsLight{-0.3f, 0.7f, -0.65f};
    Color sunColor{0.52f, 0.5f, 0.47f, 1};
    Color skyAmbient{0.56f, 0.57f, 0.6f, 1};
    Color groundAmbient{0.4f, 0.37f, 0.36f, 1};
    // How much the edges of a cube darken, so neighbouring voxels of one colour still read as cubes.
    float cubeEdgeShade = 0.14f;
};

}  // namespace engine
