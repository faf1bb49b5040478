#pragma once

#include <array>
#include <memory>

#include "platform/render/FrameInstances.h"
#include "platform/render/FramePixels.h"
#include "platform/render/FrameTargets.h"
#include "platform/render/GlMeshGeometry.h"
#include "platform/render/LightSettings.h"
#include "platform/render/MeshPass.h"
#include "platform/render/OutlinePass.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SkyPass.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/UiPass.h"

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
