#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/render/InstanceList.h"
#include "platform/render/MeshKind.h"
#include "platform/render_gl/InstancedMesh.h"

namespace engine {

class GlMeshGeometry;

// The GPU copies of instance lists: a buffer and vertex array per list, uploaded only when the list's
// version moved since. A copy whose list was not drawn in a frame is freed when the frame ends.
class InstanceBuffers {
public:
    explicit InstanceBuffers(std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> geometry);
    InstanceBuffers(const InstanceBuffers&) = delete;
    InstanceBuffers& operator=(const InstanceBuffers&) = delete;
    ~InstanceBuffers();

    // Returns the number of draw calls made.
    int Draw(MeshKind kind, const InstanceList& list);
    void EndFrame();

private:
    struct Copy {
        std::unique_ptr<InstancedMesh> mesh;
        std::uint64_t version = 0;
        bool drawn = false;
    };

    std::span<const std::unique_ptr<GlMeshGeometry>, kMeshKindCount> _geometry;
    std::unordered_map<std::uint64_t, Copy> _copies;
};

}  // namespace engine
