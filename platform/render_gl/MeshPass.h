#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/render/FrameInstances.h"
#include "platform/render/LightSettings.h"
#include "platform/render_gl/FrameView.h"
#include "platform/render_gl/GlProgram.h"
#include "platform/render_gl/InstanceBuffers.h"

namespace engine {

class GlMeshGeometry;

// The lit meshes: one instanced draw per parent and mesh kind for the solid objects (and one per kind for
// the particles), then the same for the see-through ones, blended over them.
class MeshPass {
public:
    explicit MeshPass(std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry);
    bool Build(GlDialect dialect);
    // Returns the number of draw calls made.
    int Draw(const FrameInstances& instances, const FrameView& view, const LightSettings& light);
    // Frees the GPU copies of lists this frame did not draw.
    void EndFrame();

private:
    void SetUniforms(const FrameView& view, const LightSettings& light) const;
    int DrawLists(bool transparent, const FrameInstances& instances, const LightSettings& light);

    GlProgram _program;
    InstanceBuffers _buffers;
    GLint _viewProjection = -1, _parent = -1, _towardsLight = -1, _sunColor = -1, _skyAmbient = -1,
          _groundAmbient = -1;
    GLint _cameraPosition = -1, _edgeShade = -1, _twoSided = -1;
};

}  // namespace engine
