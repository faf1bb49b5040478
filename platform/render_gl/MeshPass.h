#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/render/FrameInstances.h"
#include "platform/render_gl/FrameView.h"
#include "platform/render_gl/GlProgram.h"
#include "platform/render_gl/InstanceLists.h"
#include "platform/render/LightSettings.h"

namespace engine {

class GlMeshGeometry;

// The lit meshes: one instanced draw per mesh kind for the solid objects, then one per kind for the
// see-through ones and the particles, blended over them.
class MeshPass {
public:
    explicit MeshPass(std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry);
    bool Build(GlDialect dialect);
    // Returns the number of draw calls made.
    int Draw(const FrameInstances& instances, const FrameView& view, const LightSettings& light);

private:
    void SetUniforms(const FrameView& view, const LightSettings& light) const;
    int DrawLists(bool transparent, const FrameInstances& instances, const LightSettings& light);

    GlProgram _program;
    InstanceLists _opaque;
    InstanceLists _transparent;
    GLint _viewProjection = -1, _towardsLight = -1, _sunColor = -1, _skyAmbient = -1, _groundAmbient = -1;
    GLint _cameraPosition = -1, _edgeShade = -1, _twoSided = -1;
};

}  // namespace engine
