#include "platform/render_gl/FullscreenTriangle.h"

#include "platform/render_gl/GlContextLoss.h"

namespace engine {

const char* const FullscreenTriangle::kVertexShader = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// GL 3.3 core draws nothing without a vertex array bound, even one without attributes.
FullscreenTriangle::FullscreenTriangle() {
    glGenVertexArrays(1, &_vao);
}

FullscreenTriangle::~FullscreenTriangle() {
    if (LostContextScope::active()) return;
    glDeleteVertexArrays(1, &_vao);
}

int FullscreenTriangle::Draw() const {
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return 1;
}

}  // namespace engine
