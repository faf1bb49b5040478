/*
 * Fills the target with a vertical gradient derived from one background colour, using a fullscreen
 * triangle. Draw leaves the depth test and depth writes off, so whatever draws next has to set its
 * own depth state, as MeshPass does.
 */
#include "platform/render_gl/SkyPass.h"

namespace engine {
namespace {

// The share of the way to white: a channel of 0.2 becomes 0.2 + 0.8 * 0.35 = 0.48.
constexpr float kTopLift = 0.35f;

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform vec3 uBottom;
uniform vec3 uTop;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uBottom, uTop, smoothstep(0.0, 1.0, vUv.y)), 1.0); }
)";

}  // namespace

bool SkyPass::Build(GlDialect dialect) {
    if (!_program.Build("sky", FullscreenTriangle::kVertexShader, kFragmentShader, dialect)) return false;
    _bottom = _program.Uniform("uBottom");
    _top = _program.Uniform("uTop");
    return true;
}

int SkyPass::Draw(const Color& background) const {
    const Color top = Color::Lerp(background, Color::white(), kTopLift);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    _program.Use();
    glUniform3f(_bottom, background.r, background.g, background.b);
    glUniform3f(_top, top.r, top.g, top.b);
    return _triangle.Draw();
}

}  // namespace engine
