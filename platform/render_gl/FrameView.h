#pragma once

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

namespace engine {

// The camera and target size a frame is drawn with.
struct FrameView {
    Matrix4x4 viewProjection;
    Vector3 cameraPosition;
    int width = 1;
    int height = 1;
};

}  // namespace engine
