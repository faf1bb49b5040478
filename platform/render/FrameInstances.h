#pragma once

#include <array>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/InstanceBatch.h"
#include "platform/render/MeshKind.h"

namespace engine {

class MeshRenderer;
class Outline;
class ParticleSimulation;
class RenderRegistry;
class Transform;

// This frame's instances, grouped by mesh so each group is one instanced draw. The batches keep their
// memory from frame to frame; gathering allocates nothing once they have grown.
class FrameInstances {
public:
    // Refreshes the registry's cached world matrices on the way.
    void Gather(RenderRegistry& registry, const ParticleSimulation* particles);

    // Solid renderers and particles.
    const InstanceBatch& opaque(MeshKind kind) const { return _opaque[MeshIndex(kind)]; }
    // See-through renderers and particles, drawn after the solid ones.
    const InstanceBatch& transparent(MeshKind kind) const { return _transparent[MeshIndex(kind)]; }
    // Copies of the highlighted renderers in their outline colour, with the width in `outline`.
    const InstanceBatch& outlined(MeshKind kind) const { return _outlined[MeshIndex(kind)]; }
    std::size_t instanceCount() const;

private:
    struct Mark {
        const MeshRenderer* renderer;
        Color color;
        float width;
    };
    void MarkOutlines(const RenderRegistry& registry);
    void MarkTree(const Transform& node, const Outline& outline);
    const Mark* FindMark(const MeshRenderer* renderer) const;
    void GatherRenderers(RenderRegistry& registry);
    void GatherParticles(const ParticleSimulation& particles);

    std::array<InstanceBatch, kMeshKindCount> _opaque;
    std::array<InstanceBatch, kMeshKindCount> _transparent;
    std::array<InstanceBatch, kMeshKindCount> _outlined;
    std::vector<Mark> _marks;
};

}  // namespace engine
