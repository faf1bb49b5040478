/*
 * Copies a mesh's vertices and 16-bit indices into two static GPU buffers at construction, and
 * frees them with the object unless the context is lost.
 */
#include "platform/render_gl/GlMeshGeometry.h"

#include "platform/render_gl/GlContextLoss.h"

namespace engine {

// Needs a current context. glBufferData copies the data, so the buffers do not depend on the mesh
// afterwards; the index count is kept for drawing.
GlMeshGeometry::GlMeshGeometry(const MeshData& mesh)
    : _indexCount(static_cast<GLsizei>(mesh.indices.size())) {
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

GlMeshGeometry::~GlMeshGeometry() {
    if (LostContextScope::active()) return;
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

}  // namespace engine
