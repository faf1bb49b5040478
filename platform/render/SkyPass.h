#pragma once

#include "platform/engine/Color.h"
#include "platform/render/FullscreenTriangle.h"
#include "platform/render/GlProgram.h"

namespace engine {

// The background: the camera's colour at the bottom, lifting towards white at the top.
class SkyPass {
public:
    bool Build(GlDialect dialect);
    int Draw(const Color& background) const;

private:
    GlProgram _program;
    FullscreenTriangle _triangle;
    GLint _bottom = -1, _top = -1;
};

}  // namespace engine
