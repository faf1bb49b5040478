/*
 * Builds one InstancedMesh per mesh kind over the geometry at the same index, which must exist and
 * outlive it.
 */
#include "platform/render_gl/InstanceLists.h"

#include "platform/render_gl/GlMeshGeometry.h"

namespace engine {

InstanceLists::InstanceLists(std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry) {
    for (std::size_t k = 0; k < kMeshKindCount; ++k)
        _meshes[k] = std::make_unique<InstancedMesh>(*geometry[k]);
}

}  // namespace engine
