/*
 * Wires a mesh's vertices and a per-instance buffer into one vertex array at construction, so a
 * draw only has to bind that array. Upload replaces the instance data and records how many there
 * are, and Draw issues a single instanced call with that count. The geometry is held by reference
 * and has to outlive the object, and a GL context must be current for each of these steps.
 */
#include "platform/render_gl/InstancedMesh.h"

#include <cstddef>

#include "platform/render_gl/GlContextLoss.h"
#include "platform/render_gl/GlMeshGeometry.h"

namespace engine {
namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void BindLayout(const GlMeshGeometry& geometry, GLuint instances) {
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertexBuffer());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer());

    // An attribute pointer captures the buffer bound to GL_ARRAY_BUFFER when it is set, so this
    // switch has to sit between the per-vertex and the per-instance attributes.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // A mat4 attribute takes four locations, one per column: column 2 goes to location 4, 32 bytes
    // into world. Divisor 1 advances it once per instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(
            2 + column, 4, GL_FLOAT, GL_FALSE, stride,
            Offset(offsetof(MeshInstance, world) + std::size_t{column} * 4 * sizeof(float)));
        glVertexAttribDivisor(2 + column, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(6, 1);
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshInstance, outline)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshInstance, symbol)));
    glVertexAttribDivisor(8, 1);
}

}  // namespace

InstancedMesh::InstancedMesh(const GlMeshGeometry& geometry) : _geometry(geometry) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_instances);
    glBindVertexArray(_vao);
    BindLayout(geometry, _instances);
    // The array is released first, so that later index buffer bindings cannot change what it
    // recorded.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

InstancedMesh::~InstancedMesh() {
    // A lost context takes its objects with it, which leaves nothing to delete.
    if (LostContextScope::active()) return;
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_instances);
}

void InstancedMesh::Upload(std::span<const MeshInstance> instances) {
    // A fresh store each time lets the driver keep drawing from the old one while this one fills.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(),
                 GL_STREAM_DRAW);
    _count = static_cast<GLsizei>(instances.size());
}

int InstancedMesh::Draw() const {
    // Also covers a mesh that has had no upload yet.
    if (_count == 0) return 0;
    glBindVertexArray(_vao);
    glDrawElementsInstanced(GL_TRIANGLES, _geometry.indexCount(), GL_UNSIGNED_SHORT, nullptr, _count);
    glBindVertexArray(0);
    return 1;
}

}  // namespace engine
