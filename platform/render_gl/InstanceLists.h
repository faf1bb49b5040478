#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/render_gl/InstancedMesh.h"
#include "platform/render/MeshKind.h"

namespace engine {

class GlMeshGeometry;

// One instanced stream per built-in mesh, for one of the frame's instance lists.
class InstanceLists {
public:
    explicit InstanceLists(std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry);

    InstancedMesh& operator[](MeshKind kind) { return *_meshes[MeshIndex(kind)]; }

private:
    std::array<std::unique_ptr<InstancedMesh>, kMeshKindCount> _meshes;
};

}  // namespace engine
