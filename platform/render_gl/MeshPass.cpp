/*
 * Draws the lit meshes with one shader program, first the solid lists and then the blended ones.
 * Build has to succeed before the first Draw. Draw sets the frame-wide uniforms once and calls
 * DrawLists twice with different depth and blend state; DrawLists adds the uniforms that vary by
 * mesh kind and by parent, and hands each non-empty list to the shared instance buffers. EndFrame
 * then lets those buffers drop what the frame did not use.
 */
#include "platform/render_gl/MeshPass.h"

#include <string>

#include "platform/render_gl/SymbolShapes.h"

namespace engine {
namespace {

// The attribute locations must match the ones InstancedMesh sets up. For the normal, multiplying
// by a matrix column and dividing by its squared length leaves the inverse scale: a scale of 2
// gives 2 * 1/4 = 0.5. The 1e-8 floor avoids a division by zero when an axis is scaled flat. The
// length is left uncorrected because the fragment shader normalizes. The symbol arrives as a float
// and is rounded, so -1 becomes floor(-0.5) = -1 and still means no symbol.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aWorld0;
layout(location = 3) in vec4 aWorld1;
layout(location = 4) in vec4 aWorld2;
layout(location = 5) in vec4 aWorld3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aOutline;
layout(location = 8) in float aSymbol;
uniform mat4 uViewProjection;
uniform mat4 uParent;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec3 vLocal;
out vec4 vColor;
out float vHighlight;
out vec3 vLocalNormal;
out vec3 vScale;
flat out int vSymbol;
void main() {
    mat4 world = uParent * mat4(aWorld0, aWorld1, aWorld2, aWorld3);
    vec4 position = world * vec4(aPosition, 1.0);
    mat3 linear = mat3(world);
    // Under a scale along its own axes a normal bends by the inverse scale.
    vec3 scaleSquared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vNormal = linear * (aNormal / max(scaleSquared, vec3(1e-8)));
    vWorldPosition = position.xyz;
    vLocal = aPosition;
    vColor = aColor;
    vHighlight = aOutline > 0.0 ? 1.0 : 0.0;
    vLocalNormal = aNormal;
    vScale = sqrt(scaleSquared);
    vSymbol = int(floor(aSymbol + 0.5));
    gl_Position = uViewProjection * position;
}
)";

// GLSL wants the version line before everything else, so this piece has to lead the joined source.
// It also declares the inputs that the later pieces read.
const char* const kFragmentHead = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec3 vLocal;
in vec4 vColor;
in float vHighlight;
in vec3 vLocalNormal;
in vec3 vScale;
flat in int vSymbol;
uniform vec3 uTowardsLight;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform float uEdgeShade;
uniform bool uTwoSided;
out vec4 fragColor;
)";

// WithSymbol picks the face by the largest component of the unscaled normal. On a face of 2 by 1,
// the uv 0.5 on the long side becomes 0.5 * 2 * 2 / 1 = 2 while the short side ends at 1, so
// symbols are not stretched. Dividing by fwidth turns the distance into pixels, which keeps the
// symbol's border about two pixels soft at any zoom. In main, a point on a cube's face has one
// coordinate at 1 after doubling, so the middle one tells how near the closest edge is; darkening
// starts at 0.84.
const char* const kFragmentMain = R"(
// The symbol on the face this fragment lies on, in a tone that stands out from the block's colour.
vec3 WithSymbol(vec3 base) {
    if (vSymbol < 0) return base;
    vec3 n = abs(vLocalNormal);
    vec2 uv, size;
    if (n.x >= n.y && n.x >= n.z) {
        uv = vLocal.zy;
        size = vScale.zy;
    } else if (n.y >= n.z) {
        uv = vLocal.xz;
        size = vScale.xz;
    } else {
        uv = vLocal.xy;
        size = vScale.xy;
    }
    // Face coordinates in world proportions, the shorter side spanning -1..1.
    vec2 p = uv * 2.0 * size / min(size.x, size.y);
    float d = SymbolDistance(vSymbol, p);
    float coverage = 1.0 - smoothstep(-1.0, 1.0, d / max(fwidth(d), 1e-5));
    float luma = dot(base, vec3(0.2126, 0.7152, 0.0722));
    vec3 tone = luma > 0.45 ? base * 0.3 : mix(base, vec3(1.0), 0.8);
    return mix(base, tone, coverage);
}
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    float facing = dot(n, uTowardsLight);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float sun = max(facing, 0.0);
    if (uTwoSided) {
        // Thin sheets (confetti, flat quads) let light through: both sides take the sky and the sun.
        ambient = uSkyAmbient;
        sun = 0.4 + 0.6 * abs(facing);
    }
    vec3 light = ambient + uSunColor * sun;
    // Distance to the nearest edge of a unit cube's face: the middle one of the three |coordinates|.
    vec3 a = abs(vLocal) * 2.0;
    float middle = a.x + a.y + a.z - max(a.x, max(a.y, a.z)) - min(a.x, min(a.y, a.z));
    float edge = mix(1.0 - uEdgeShade, 1.0, smoothstep(0.0, 0.16, 1.0 - middle));
    vec3 halfway = normalize(uTowardsLight + toEye);
    float shine = pow(max(dot(n, halfway), 0.0), 48.0) * 0.12;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.1;
    vec3 color = WithSymbol(vColor.rgb) * light * edge * (1.0 + 0.08 * vHighlight) + vec3(shine + rim);
    fragColor = vec4(color, vColor.a);
}
)";

}  // namespace

MeshPass::MeshPass(std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry)
    : _buffers(geometry) {}

bool MeshPass::Build(GlDialect dialect) {
    // GLSL functions must be declared before use: the symbol shapes come before the main piece,
    // which calls SymbolDistance.
    const std::string fragmentShader = std::string(kFragmentHead) + kSymbolShapes + kFragmentMain;
    // After a failed first build the locations stay at -1, which glUniform calls silently ignore.
    if (!_program.Build("mesh", kVertexShader, fragmentShader.c_str(), dialect)) return false;
    _viewProjection = _program.Uniform("uViewProjection");
    _parent = _program.Uniform("uParent");
    _towardsLight = _program.Uniform("uTowardsLight");
    _sunColor = _program.Uniform("uSunColor");
    _skyAmbient = _program.Uniform("uSkyAmbient");
    _groundAmbient = _program.Uniform("uGroundAmbient");
    _cameraPosition = _program.Uniform("uCameraPosition");
    _edgeShade = _program.Uniform("uEdgeShade");
    _twoSided = _program.Uniform("uTwoSided");
    return true;
}

void MeshPass::SetUniforms(const FrameView& view, const LightSettings& light) const {
    // glUniform calls write to the program in use, so this comes first. DrawLists also relies on
    // it still being in use for its own uniforms.
    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, view.viewProjection.m.data());
    // The shader takes dot products with this vector as it is, so it has to have unit length.
    const Vector3 towards = light.towardsLight.Normalized();
    glUniform3f(_towardsLight, towards.x, towards.y, towards.z);
    glUniform3f(_sunColor, light.sunColor.r, light.sunColor.g, light.sunColor.b);
    glUniform3f(_skyAmbient, light.skyAmbient.r, light.skyAmbient.g, light.skyAmbient.b);
    glUniform3f(_groundAmbient, light.groundAmbient.r, light.groundAmbient.g, light.groundAmbient.b);
    glUniform3f(_cameraPosition, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
}

int MeshPass::Draw(const FrameInstances& instances, const FrameView& view, const LightSettings& light) {
    SetUniforms(view, light);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    int draws = DrawLists(false, instances, light);
    // See-through surfaces test against the solid ones but do not hide each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    draws += DrawLists(true, instances, light);
    // glClear obeys the depth mask, so leaving it off would make a later depth clear do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    return draws;
}

int MeshPass::DrawLists(bool transparent, const FrameInstances& instances, const LightSettings& light) {
    int draws = 0;
    for (std::size_t k = 0; k < kMeshKindCount; ++k) {
        const auto kind = static_cast<MeshKind>(k);
        const InstanceBatch& particles = instances.particles(kind, transparent);
        const bool twoSided = IsDoubleSided(kind);
        // State for a kind is set by its first non-empty list, so a kind with nothing to draw
        // costs no GL calls and the others set it once.
        bool prepared = false;
        const auto draw = [&](const Matrix4x4& parent, const InstanceList& list) {
            if (list.instances.empty()) return;
            if (!prepared) {
                if (twoSided) {
                    glDisable(GL_CULL_FACE);
                } else {
                    glEnable(GL_CULL_FACE);
                }
                glUniform1i(_twoSided, twoSided ? 1 : 0);
                // The edge shading measures distances on a unit cube, so it means nothing on other
                // meshes; 0 makes the shader's edge factor 1 everywhere.
                glUniform1f(_edgeShade, kind == MeshKind::Cube ? light.cubeEdgeShade : 0.0f);
                prepared = true;
            }
            // The shader multiplies this in front of each instance's own matrix, so a whole group
            // moves by changing one uniform, without a new upload of its list.
            glUniformMatrix4fv(_parent, 1, GL_FALSE, parent.m.data());
            draws += _buffers.Draw(kind, list);
        };
        for (const auto& group : instances.groups()) {
            // Entries without a group are skipped.
            if (group) draw(group->parentWorld, group->Pool(kind, transparent).list());
        }
        // Particles have no parent, so their matrices are used as world matrices.
        draw(Matrix4x4::Identity(), particles.list());
    }
    return draws;
}

void MeshPass::EndFrame() {
    // Belongs after the frame's Draw: a list not drawn by then loses its copy and has to be
    // uploaded again.
    _buffers.EndFrame();
}

}  // namespace engine
