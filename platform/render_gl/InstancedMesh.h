#pragma once

#include <span>

#include "platform/render/MeshInstance.h"
#include "platform/render_gl/GlHeaders.h"

namespace engine {

class GlMeshGeometry;

// One mesh drawn many times in one call: the mesh's vertices plus a stream of per-instance matrices,
// colours, outline widths and symbols (attribute locations 0-1 per vertex, 2-8 per instance).
class InstancedMesh {
public:
    explicit InstancedMesh(const GlMeshGeometry& geometry);
    InstancedMesh(const InstancedMesh&) = delete;
    InstancedMesh& operator=(const InstancedMesh&) = delete;
    ~InstancedMesh();

    void Upload(std::span<const MeshInstance> instances);
    // Draws the uploaded instances; returns the number of draw calls made.
    int Draw() const;

private:
    const GlMeshGeometry& _geometry;
    GLuint _vao = 0;
    GLuint _instances = 0;
    GLsizei _count = 0;
};

}  // namespace engine
