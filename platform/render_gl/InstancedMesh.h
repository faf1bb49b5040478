#pragma once

#include "platform/render_gl/GlHeaders.h"
#include "platform/render/InstanceBatch.h"

namespace engine {

class GlMeshGeometry;

// One mesh drawn many times in one call: the mesh's vertices plus a stream of per-instance world
// matrices, colours and outline widths (attribute locations 0-1 per vertex, 2-7 per instance).
class InstancedMesh {
public:
    explicit InstancedMesh(const GlMeshGeometry& geometry);
    InstancedMesh(const InstancedMesh&) = delete;
    InstancedMesh& operator=(const InstancedMesh&) = delete;
    ~InstancedMesh();

    // Uploads the batch (unless it is as last drawn) and draws it; returns the number of draw calls made.
    int Draw(const InstanceBatch& batch);

private:
    const GlMeshGeometry& _geometry;
    GLuint _vao = 0;
    GLuint _instances = 0;
    bool _uploaded = false;
};

}  // namespace engine
