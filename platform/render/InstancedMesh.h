#pragma once

#include <span>

#include "platform/render/GlHeaders.h"
#include "platform/render/MeshInstance.h"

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

    // Uploads the instances and draws them; returns the number of draw calls made (0 or 1).
    int Draw(std::span<const MeshInstance> instances);

private:
    const GlMeshGeometry& _geometry;
    GLuint _vao = 0;
    GLuint _instances = 0;
    std::size_t _capacity = 0;
};

}  // namespace engine
