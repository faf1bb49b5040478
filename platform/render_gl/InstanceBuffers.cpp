/*
 * Keeps one GPU copy per instance list, keyed by the list's id, and uploads again only when the
 * list's version differs.
 */
#include "platform/render_gl/InstanceBuffers.h"

#include "platform/render_gl/GlMeshGeometry.h"

namespace engine {

InstanceBuffers::InstanceBuffers(std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry)
    : _geometry(geometry) {}

InstanceBuffers::~InstanceBuffers() = default;

// Returns the number of draw calls. An empty list is not marked as drawn, so EndFrame drops its
// copy.
int InstanceBuffers::Draw(MeshKind kind, const InstanceList& list) {
    if (list.instances.empty()) return 0;
    Copy& copy = _copies[list.id];
    if (!copy.mesh) copy.mesh = std::make_unique<InstancedMesh>(*_geometry[MeshIndex(kind)]);
    if (copy.version != list.version) {
        copy.mesh->Upload(list.instances);
        copy.version = list.version;
    }
    copy.drawn = true;
    return copy.mesh->Draw();
}

// Call once after the frame's draws; a second call in a row would erase every copy, since the
// first clears the marks.
void InstanceBuffers::EndFrame() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& [id, copy] : _copies) copy.drawn = false;
}

}  // namespace engine
