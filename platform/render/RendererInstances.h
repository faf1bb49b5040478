#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handles.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/render/ComponentList.h"
#include "platform/render/InstancePool.h"
#include "platform/render/MeshKind.h"
#include "platform/render/OutlineMark.h"

namespace engine {

class MeshRenderer;
class Transform;

// The renderers that share a parent, drawn with the parent's world matrix: each instance holds only its
// renderer's own placement, so a model that turns as a whole changes one matrix, not one per voxel.
struct RendererGroup {
    ObjectHandle parent;  // empty for the group of the renderers at the top of the scene
    std::uint64_t key = 0;
    const Transform* parentTransform = nullptr;
    Matrix4x4 parentWorld;
    std::uint64_t parentStamp = 0;
    std::uint64_t childStamp = 0;
    std::size_t members = 0;
    bool recheck = true;  // this frame the members look at their own transforms again
    bool gone = false;    // the parent was destroyed; the members find their new groups
    std::array<InstancePool, kMeshKindCount> opaque;
    std::array<InstancePool, kMeshKindCount> transparent;

    InstancePool& Pool(MeshKind kind, bool seeThrough) {
        return (seeThrough ? transparent : opaque)[MeshIndex(kind)];
    }
    const InstancePool& Pool(MeshKind kind, bool seeThrough) const {
        return (seeThrough ? transparent : opaque)[MeshIndex(kind)];
    }
};

// Where a renderer's instance sits, and what it was made from.
struct RendererRecord {
    static constexpr std::uint32_t kNoGroup = ~std::uint32_t{0};

    Color color;
    std::uint64_t placementStamp = 0;
    int symbol = -1;
    float outline = 0;
    std::uint32_t group = kNoGroup;
    std::uint32_t index = 0;
    MeshKind mesh = MeshKind::Cube;
    bool transparent = false;
    bool active = false;
    bool pooled = false;  // has an instance in its group
    bool stale = false;   // made anew at the next refresh
};

// The scene's mesh renderers and their instances, kept from frame to frame. A refresh reads each renderer's
// own fields; it asks a transform only when its parent says a child moved, and an object whether it is
// active only when some object's activity changed, so a still or turning model costs little per voxel.
class RendererInstances {
public:
    RendererInstances();
    ~RendererInstances();

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    std::size_t size() const { return _renderers.size(); }

    // Brings every instance up to date; `marks` are this frame's outlined renderers.
    void Refresh(std::span<const OutlineMark> marks);

    // Some entries are empty: groups are dropped when their last renderer leaves.
    std::span<const std::unique_ptr<RendererGroup>> groups() const { return _groups; }
    // The world matrix of the renderer's instance; false when it has none this frame.
    bool WorldOf(const MeshRenderer& renderer, Matrix4x4& world);
    std::size_t instanceCount() const;

private:
    enum class Placement { Same, Moved, Regrouped };

    void Refresh(const MeshRenderer& renderer, RendererRecord& record, std::span<const OutlineMark> marks,
                 bool activityChanged);
    void CheckParent(RendererGroup& group) const;
    void NoteOutlineChanges(std::span<const OutlineMark> marks);
    Placement Place(const MeshRenderer& renderer, RendererRecord& record);
    void Join(const MeshRenderer& renderer, RendererRecord& record, std::span<const OutlineMark> marks);
    void Leave(RendererRecord& record);
    void LeaveGroup(RendererRecord& record);
    std::uint32_t GroupFor(const Transform* parent);

    ComponentList<MeshRenderer, RendererRecord> _renderers;
    std::vector<std::unique_ptr<RendererGroup>> _groups;
    std::vector<std::uint32_t> _freeGroups;
    std::vector<std::uint8_t> _recheck;  // by group, this frame
    std::unordered_map<std::uint64_t, std::uint32_t> _groupOfParent;
    std::vector<OutlineMark> _lastMarks;
    std::uint64_t _activationStamp = 0;
};

}  // namespace engine
