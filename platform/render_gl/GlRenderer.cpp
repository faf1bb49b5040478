/*
 * Ties the GL pipeline to the engine's frame and to the life of the context. Attach creates the
 * pipeline and Detach drops it; while there is none, ticks do nothing and ReadFrame returns an
 * empty frame. Each drawn frame resets the stats, gathers the instances, finds the camera and
 * hands everything to the pipeline.
 */
#include "platform/render_gl/GlRenderer.h"

#include <cstdio>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render_gl/GlContextLoss.h"
#include "platform/render_gl/GlHeaders.h"
#include "platform/render_gl/GlPipeline.h"

namespace engine {

GlRenderer::GlRenderer() = default;

// Defined here, where GlPipeline is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Attach() {
    GlDialect dialect;
    if (!DetectGlDialect(dialect)) {
        Debug::LogError("The renderer found no current GL context; nothing will be drawn");
        return false;
    }
    // Built in a local first, so a failed attempt leaves _pipeline as it was.
    auto pipeline = std::make_unique<GlPipeline>(dialect);
    if (!pipeline->ready()) {
        Debug::LogError("The renderer's shaders did not build; nothing will be drawn");
        return false;
    }
    _pipeline = std::move(pipeline);
    // The new targets hold no picture yet, so ReadFrame stays empty until a frame is drawn.
    _drewFrame = false;
    _reportedGlError = false;
    return true;
}

void GlRenderer::Detach() {
    _pipeline.reset();
    _drewFrame = false;
}

void GlRenderer::OnContextLost() {
    Debug::Log("The GL context was lost; nothing is drawn until it is back");
    // Must come before Detach: the destructors run inside it check this scope to skip their GL
    // calls.
    const LostContextScope lost;
    Detach();
}

bool GlRenderer::OnContextRestored() {
    Debug::Log("The GL context is back; the renderer builds its objects again");
    return Attach();
}

void GlRenderer::Tick(FrameStage) {
    if (_pipeline) RenderFrame();
}

const Camera* GlRenderer::MainCamera() {
    // Looking the camera up scans every component; the one found stays until it stops qualifying.
    const Camera* cached = _camera.Get();
    // A second main camera does not take over while the cached one still qualifies.
    if (cached && cached->isMain && cached->isEnabledInHierarchy()) return cached;
    const Camera* found = Camera::main();
    _camera = ComponentHandle<Camera>(found);
    return found;
}

void GlRenderer::RenderFrame() {
    if (!_pipeline) return;
    Engine& engine = *Engine::Current();
    _stats = {};
    _instances.Gather(engine.Service<RenderRegistry>(), engine.FindService<ParticleSimulation>());
    _stats.meshInstances = _instances.instanceCount();
    _pipeline->Render(_instances, MainCamera(), BuildUiDrawList(), light, msaaSamples, _stats);
    _drewFrame = true;
    // Asking for errors waits for the GPU (WebGL stalls on it), so only debug builds, the tests', ask.
#ifndef NDEBUG
    ReportGlError();
#endif
}

void GlRenderer::ReportGlError() {
    // One line for the first failed call: a misused call repeats every frame.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !_reportedGlError) {
        char code[16];
        // Four hex digits at least: 1282 becomes "0x0502", which fits the buffer with its
        // terminator.
        std::snprintf(code, sizeof code, "0x%04X", error);
        Debug::LogError(std::string("GL error ") + code + " while drawing a frame");
        _reportedGlError = true;
    }
}

FramePixels GlRenderer::ReadFrame() const {
    return _pipeline && _drewFrame ? _pipeline->ReadFrame() : FramePixels{};
}

}  // namespace engine
