/*
 * Owns the two GL buffers of one mesh and hands out their names for drawing.
 */
#pragma once

#include "platform/render/MeshData.h"
#include "platform/render_gl/GlHeaders.h"

namespace engine {

// A built-in mesh's vertices and indices on the GPU.
class GlMeshGeometry {
public:
    explicit GlMeshGeometry(const MeshData& mesh);
    // A copy would delete the same buffer names a second time.
    GlMeshGeometry(const GlMeshGeometry&) = delete;
    GlMeshGeometry& operator=(const GlMeshGeometry&) = delete;
    ~GlMeshGeometry();

    // The caller borrows the name; the buffer goes when this object does.
    GLuint vertexBuffer() const { return _vertices; }
    GLuint indexBuffer() const { return _indices; }
    GLsizei indexCount() const { return _indexCount; }

private:
    GLuint _vertices = 0;
    GLuint _indices = 0;
    GLsizei _indexCount = 0;
};

}  // namespace engine
