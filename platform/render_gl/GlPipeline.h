#pragma once

#include <array>
#include <memory>

#include "platform/render/FrameInstances.h"
#include "platform/render/LightSettings.h"
#include "platform/render_gl/FramePixels.h"
#include "platform/render_gl/FrameTargets.h"
#include "platform/render_gl/GlMeshGeometry.h"
#include "platform/render_gl/MeshPass.h"
#include "platform/render_gl/OutlinePass.h"
#include "platform/render_gl/RenderStats.h"
#include "platform/render_gl/SkyPass.h"
#include "platform/render_gl/SpriteCache.h"
#include "platform/render_gl/UiPass.h"

namespace engine {

class Camera;

// Every GL object of the renderer, and the order a frame is drawn in: sky, lit meshes (solid, then
// see-through and particles) into the multisampled scene; resolved into the frame; outlines and UI on
// top; then the frame onto the window.
class GlPipeline {
public:
    explicit GlPipeline(GlDialect dialect);
    bool ready() const { return _ready; }

    void Render(const FrameInstances& instances, const Camera* camera, const UiDrawList& ui,
                const LightSettings& light, int msaaSamples, RenderStats& stats);
    FramePixels ReadFrame() const;

private:
    std::array<std::unique_ptr<GlMeshGeometry>, kMeshKindCount> _geometry;
    FrameTargets _targets;
    SkyPass _sky;
    MeshPass _meshes;
    OutlinePass _outlines;
    UiPass _ui;
    SpriteCache _sprites;
    bool _ready = false;
};

}  // namespace engine
