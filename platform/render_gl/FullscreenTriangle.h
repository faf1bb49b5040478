#pragma once

#include "platform/render_gl/GlHeaders.h"

namespace engine {

// One triangle that covers the whole target; its vertex shader hands the fragment shader `vUv` in 0..1.
class FullscreenTriangle {
public:
    static const char* const kVertexShader;

    FullscreenTriangle();
    FullscreenTriangle(const FullscreenTriangle&) = delete;
    FullscreenTriangle& operator=(const FullscreenTriangle&) = delete;
    ~FullscreenTriangle();

    // Returns the number of draw calls made.
    int Draw() const;

private:
    GLuint _vao = 0;
};

}  // namespace engine
