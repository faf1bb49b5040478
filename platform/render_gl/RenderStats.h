#pragma once

#include <cstddef>

namespace engine {

// What drawing one frame took.
struct RenderStats {
    int drawCalls = 0;
    std::size_t meshInstances = 0;
    std::size_t uiQuads = 0;
};

}  // namespace engine
