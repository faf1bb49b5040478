#pragma once

#include "platform/engine/Color.h"
#include "platform/render_gl/FullscreenTriangle.h"
#include "platform/render_gl/GlProgram.h"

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
