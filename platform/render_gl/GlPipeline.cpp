/*
 * Uploads the built-in meshes, builds the passes and runs them in a fixed order for each frame.
 * The passes share one set of mesh geometry and one set of targets, so the target bound at each
 * step decides where a pass lands. Draw calls are added to the caller's stats, which therefore
 * have to be reset before each frame.
 */
#include "platform/render_gl/GlPipeline.h"

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/BuiltInMeshes.h"

namespace engine {
namespace {

// The array index is the numeric value of the MeshKind, so a mesh is found by its kind without a
// search.
std::array<std::unique_ptr<GlMeshGeometry>, kMeshKindCount> UploadBuiltInMeshes() {
    std::array<std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry;
    for (std::size_t k = 0; k < kMeshKindCount; ++k) {
        geometry[k] = std::make_unique<GlMeshGeometry>(BuiltInMesh(static_cast<MeshKind>(k)));
    }
    return geometry;
}

// What the screen shows without a camera.
constexpr Color kNoCameraColor{0.1f, 0.1f, 0.12f, 1};

}  // namespace

// _geometry is declared ahead of the passes in the class, so it is filled before they receive it
// and destroyed after them. The first pass that fails to build stops the chain and leaves the
// pipeline not ready.
GlPipeline::GlPipeline(GlDialect dialect)
    : _geometry(UploadBuiltInMeshes()), _meshes(_geometry), _outlines(_geometry) {
    _ready = _sky.Build(dialect) && _meshes.Build(dialect) && _outlines.Build(dialect) && _ui.Build(dialect);
}

void GlPipeline::Render(const FrameInstances& instances, const Camera* camera, const UiDrawList& ui,
                        const LightSettings& light, int msaaSamples, RenderStats& stats) {
    const int width = Screen::width(), height = Screen::height();
    // A minimised window has no pixels to draw; drawing resumes with its next real size.
    if (width <= 0 || height <= 0) return;
    _targets.Ensure(width, height, msaaSamples);
    FrameView view;
    view.width = _targets.width();
    view.height = _targets.height();

    _targets.BindScene();
    const Color background = camera ? camera->backgroundColor : kNoCameraColor;
    glClearColor(background.r, background.g, background.b, 1);
    glClearDepthf(1);
    // glClear obeys the depth mask: with depth writes still off from an earlier draw, the old
    // depth values would survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (camera) {
        view.viewProjection = camera->projectionMatrix() * camera->viewMatrix();
        view.cameraPosition = camera->transform().position();
        stats.drawCalls += _sky.Draw(background);
        stats.drawCalls += _meshes.Draw(instances, view, light);
    }
    _targets.Resolve();
    if (camera) stats.drawCalls += _outlines.Draw(instances, view, _targets);
    // Resolve leaves the window's framebuffer bound, so without this the UI would miss the frame
    // whenever there is no camera.
    _targets.BindFrame();
    stats.drawCalls += _ui.Draw(ui, view.width, view.height, _sprites);
    stats.uiQuads = ui.quads.size();
    _targets.Present();
    _meshes.EndFrame();
    _outlines.EndFrame();
}

FramePixels GlPipeline::ReadFrame() const {
    return {_targets.width(), _targets.height(), _targets.ReadFrame()};
}

}  // namespace engine
