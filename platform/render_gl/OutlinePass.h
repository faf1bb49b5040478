#pragma once

#include <memory>
#include <span>

#include "platform/render/FrameInstances.h"
#include "platform/render_gl/FrameView.h"
#include "platform/render_gl/FullscreenTriangle.h"
#include "platform/render_gl/GlProgram.h"
#include "platform/render_gl/InstanceBuffers.h"

namespace engine {

class FrameTargets;
class GlMeshGeometry;

// Highlights: the silhouettes of the outlined objects go into a mask, then every pixel near the mask but
// outside it takes the outline colour, fading over its last pixel. Only the screen box around the
// outlined objects is searched.
class OutlinePass {
public:
    explicit OutlinePass(std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry);
    bool Build(GlDialect dialect);
    // Draws over the frame target; returns the number of draw calls made.
    int Draw(const FrameInstances& instances, const FrameView& view, const FrameTargets& targets);
    // Frees the GPU copies of lists this frame did not draw.
    void EndFrame();

private:
    // The pixel box the outlines can reach: the outlined meshes' unit bounds on screen, grown by the width.
    bool ScreenBox(const FrameInstances& instances, const FrameView& view, float width, int box[4]) const;

    GlProgram _maskProgram;
    GlProgram _rimProgram;
    InstanceBuffers _buffers;
    FullscreenTriangle _triangle;
    GLint _maskViewProjection = -1, _rimMask = -1, _rimTexel = -1, _rimWidth = -1;
};

}  // namespace engine
