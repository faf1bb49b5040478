/*
 * Outlines objects in two steps: their shapes are drawn flat into a mask texture, then a
 * fullscreen triangle, cut down by the scissor, searches the mask around each pixel and blends the
 * rim over the frame. Draw first finds the widest outline and asks ScreenBox for the pixels it can
 * reach, and touches no GL state when there is nothing to show. Build has to succeed before the
 * first Draw, and EndFrame follows the frame's last one.
 */
#include "platform/render_gl/OutlinePass.h"

#include <algorithm>
#include <cmath>

#include "platform/render_gl/FrameTargets.h"

namespace engine {
namespace {

// There is no parent matrix here, unlike in the mesh pass, so the outlined instances have to carry
// complete world matrices. The locations follow InstancedMesh; the ones it also enables but this
// shader does not name are ignored.
const char* const kMaskVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aWorld0;
layout(location = 3) in vec4 aWorld1;
layout(location = 4) in vec4 aWorld2;
layout(location = 5) in vec4 aWorld3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vColor;
void main() {
    vColor = aColor.rgb;
    gl_Position = uViewProjection * mat4(aWorld0, aWorld1, aWorld2, aWorld3) * vec4(aPosition, 1.0);
}
)";

// Alpha 1 marks a covered pixel. The rim shader tests only alpha, so a black outline colour works
// like any other.
const char* const kMaskFragmentShader = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// Searches outwards ring by ring; the first ring that meets the mask gives the distance and the colour.
const char* const kRimFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uMask;
uniform vec2 uTexel;
uniform float uWidth;
out vec4 fragColor;
const int kDirections = 20;
void main() {
    if (texture(uMask, vUv).a > 0.0) discard;
    int rings = int(ceil(uWidth * 2.0)) + 1;
    for (int ring = 1; ring <= rings; ++ring) {
        float radius = float(ring) * 0.5;
        for (int d = 0; d < kDirections; ++d) {
            float angle = float(d) * (6.2831853 / float(kDirections));
            vec4 mask = texture(uMask, vUv + vec2(cos(angle), sin(angle)) * radius * uTexel);
            if (mask.a > 0.0) {
                float coverage = 1.0 - smoothstep(uWidth - 1.0, uWidth, radius);
                fragColor = vec4(mask.rgb, coverage);
                return;
            }
        }
    }
    discard;
}
)";

}  // namespace

OutlinePass::OutlinePass(std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry)
    : _buffers(geometry) {}

bool OutlinePass::Build(GlDialect dialect) {
    if (!_maskProgram.Build("outline mask", kMaskVertexShader, kMaskFragmentShader, dialect)) return false;
    if (!_rimProgram.Build("outline rim", FullscreenTriangle::kVertexShader, kRimFragmentShader, dialect))
        return false;
    _maskViewProjection = _maskProgram.Uniform("uViewProjection");
    _rimMask = _rimProgram.Uniform("uMask");
    _rimTexel = _rimProgram.Uniform("uTexel");
    _rimWidth = _rimProgram.Uniform("uWidth");
    return true;
}

int OutlinePass::Draw(const FrameInstances& instances, const FrameView& view, const FrameTargets& targets) {
    // The rim shader takes a single width, so the widest outline of the frame applies to all
    // outlined objects.
    float width = 0;
    for (std::size_t k = 0; k < kMeshKindCount; ++k) {
        for (const MeshInstance& i : instances.outlined(static_cast<MeshKind>(k)))
            width = std::max(width, i.outline);
    }
    int box[4];
    // The width is tested first, so a frame without outlines skips the projection work. The box is
    // read only after ScreenBox has returned true.
    if (width <= 0 || !ScreenBox(instances, view, width, box)) return 0;

    int draws = 0;
    targets.BindMask();
    // Without a depth test the mask holds whole silhouettes, including parts that other objects
    // hide in the frame.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Alpha 0 is what the rim shader takes as outside the shapes.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    _maskProgram.Use();
    glUniformMatrix4fv(_maskViewProjection, 1, GL_FALSE, view.viewProjection.m.data());
    for (std::size_t k = 0; k < kMeshKindCount; ++k) {
        const auto kind = static_cast<MeshKind>(k);
        draws += _buffers.Draw(kind, instances.outlined(kind).list());
    }

    // The mask has to stop being the render target before it is sampled, since GL leaves reading
    // from the current target undefined.
    targets.BindFrame();
    // Enabled only now because glClear obeys the scissor too: any earlier, and old mask contents
    // would survive outside the box.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _rimProgram.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, targets.maskTexture());
    glUniform1i(_rimMask, 0);
    // The size of one pixel in texture coordinates, which turns the shader's pixel radii into uv
    // steps; a view 800 wide gives 0.00125.
    glUniform2f(_rimTexel, 1.0f / static_cast<float>(view.width), 1.0f / static_cast<float>(view.height));
    // Rings lie half a pixel apart. A width of 3 searches ceil(6) + 1 = 7 rings, out to radius
    // 3.5, and coverage falls from 1 at radius 2 to 0 at radius 3.
    glUniform1f(_rimWidth, width);
    draws += _triangle.Draw();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    return draws;
}

void OutlinePass::EndFrame() {
    _buffers.EndFrame();
}

// Projects the eight corners of every outlined instance's box and keeps their extremes. The result
// is x, y, width and height from the bottom left, as glScissor takes them; false means that no
// pixel needs searching.
bool OutlinePass::ScreenBox(const FrameInstances& instances, const FrameView& view, float width,
                            int box[4]) const {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    bool behindCamera = false;
    bool any = false;
    for (std::size_t k = 0; k < kMeshKindCount; ++k) {
        for (const MeshInstance& instance : instances.outlined(static_cast<MeshKind>(k))) {
            Matrix4x4 world;
            world.m = instance.world;
            const Matrix4x4 toClip = view.viewProjection * world;
            for (int corner = 0; corner < 8; ++corner) {
                // The three low bits of the index choose the signs: corner 5, binary 101, is (0.5,
                // -0.5, 0.5). The meshes must fit in that unit box, or their outlines can be cut
                // off.
                const auto clip = toClip.Multiply((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                                  (corner & 4) ? 0.5f : -0.5f, 1.0f);
                // Dividing by a w of zero or less would blow up or mirror the point.
                if (clip[3] <= 1e-6f) {
                    behindCamera = true;
                    continue;
                }
                // From -1..1 to pixels: a divided x of 0.5 in a view 800 wide lands at (0.25 +
                // 0.5) * 800 = 600.
                const float x = (clip[0] / clip[3] * 0.5f + 0.5f) * static_cast<float>(view.width);
                const float y = (clip[1] / clip[3] * 0.5f + 0.5f) * static_cast<float>(view.height);
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                any = true;
            }
        }
    }
    if (behindCamera) {
        // A corner behind the camera projects nowhere sensible; search the whole screen.
        minX = minY = 0;
        maxX = static_cast<float>(view.width);
        maxY = static_cast<float>(view.height);
    } else if (!any) {
        return false;
    }
    // The outermost ring of the rim search stays below width + 1, so two extra pixels cover it.
    const float grow = width + 2.0f;
    // Rounding goes outwards so that partly touched pixels count. Clamping both ends makes a box
    // wholly off screen collapse: from -50 to -10 both become 0, the width is 0 and the result is
    // false.
    const int x0 = std::clamp(static_cast<int>(std::floor(minX - grow)), 0, view.width);
    const int y0 = std::clamp(static_cast<int>(std::floor(minY - grow)), 0, view.height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(maxX + grow)), 0, view.width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(maxY + grow)), 0, view.height);
    box[0] = x0;
    box[1] = y0;
    box[2] = x1 - x0;
    box[3] = y1 - y0;
    return box[2] > 0 && box[3] > 0;
}

}  // namespace engine
