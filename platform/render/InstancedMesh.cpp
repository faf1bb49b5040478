/*
 * Draws many copies of one mesh with a single instanced call. The constructor records in a vertex
 * array where per-vertex and per-instance attributes come from, so Draw only has to refill the
 * instance buffer and issue the call. The geometry is held by reference and must outlive this
 * object, and the constructor, Draw and the destructor need a current GL context.
 */
#include "platform/render/InstancedMesh.h"

#include <cstddef>

#include "platform/render/GlMeshGeometry.h"

namespace engine {
namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

InstancedMesh::InstancedMesh(const GlMeshGeometry& geometry) : _geometry(geometry) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_instances);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertexBuffer());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    // The vertex array stores this binding, so it must be made while _vao is bound; Draw's null
    // index pointer then means offset 0 in this buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer());

    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // A 4x4 matrix takes four locations, one per column: column 2 is location 4, 2 * 4 * 4 = 32
    // bytes into world.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(MeshInstance, world) + column * 4 * sizeof(float)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(2 + column, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(6, 1);
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshInstance, outline)));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

InstancedMesh::~InstancedMesh() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_instances);
}

int InstancedMesh::Draw(std::span<const MeshInstance> instances) {
    if (instances.empty()) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    const std::size_t bytes = instances.size_bytes();
    // A fresh store each frame lets the driver keep drawing from last frame's while this one fills.
    if (bytes > _capacity) _capacity = bytes + bytes / 2;
    // The capacity only grows: needing 1000 bytes sets it to 1500, and later lists up to that size
    // leave it alone.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    glBindVertexArray(_vao);
    glDrawElementsInstanced(GL_TRIANGLES, _geometry.indexCount(), GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
    return 1;
}

}  // namespace engine
