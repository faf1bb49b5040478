#pragma once

#include <memory>

#include "platform/engine/EngineService.h"
#include "platform/engine/Handles.h"
#include "platform/render/FrameInstances.h"
#include "platform/render/LightSettings.h"
#include "platform/render_gl/FramePixels.h"
#include "platform/render_gl/RenderStats.h"

namespace engine {

class Camera;
class GlPipeline;

// Draws every frame at FrameStage::Render once attached to a GL context: the scene through the main
// camera, then the UI canvas. Without a context (headless runs) it draws nothing.
class GlRenderer : public EngineService {
public:
    GlRenderer();
    ~GlRenderer() override;

    // Takes the current context (OpenGL ES 3.0 or GL 3.3 core, told apart by its version string) and
    // builds the shaders. False, with an error line, when no context is current or a shader fails.
    bool Attach();
    // Frees the GL objects; call while the context is still current.
    void Detach();
    bool attached() const { return _pipeline != nullptr; }

    // The context was lost (a browser drops it under memory pressure): every GL object is dropped without
    // calling the dead context, and nothing is drawn until it is restored.
    void OnContextLost();
    // The context is back, or a new one is current: builds the programs, buffers and textures again; the
    // next frame uploads everything anew. False, with an error line, as Attach.
    bool OnContextRestored();

    void Tick(FrameStage stage) override;
    // Gathers and draws one frame now.
    void RenderFrame();

    const RenderStats& lastFrameStats() const { return _stats; }
    // The last drawn frame; empty before the first one.
    FramePixels ReadFrame() const;

    LightSettings light;
    int msaaSamples = 4;

private:
    const Camera* MainCamera();
    void ReportGlError();

    std::unique_ptr<GlPipeline> _pipeline;
    FrameInstances _instances;
    RenderStats _stats;
    ComponentHandle<Camera> _camera;
    bool _drewFrame = false;
    bool _reportedGlError = false;
};

}  // namespace engine
