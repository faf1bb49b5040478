#pragma once

#include "platform/engine/Color.h"

namespace engine {

class MeshRenderer;

// A renderer below a showing outline, in that outline's colour and width. Kept sorted by renderer.
struct OutlineMark {
    const MeshRenderer* renderer;
    Color color;
    float width;
};

}  // namespace engine
