#pragma once

#include <array>
#include <vector>

#include "platform/render/InstanceBatch.h"
#include "platform/render/MeshKind.h"
#include "platform/render/OutlineMark.h"
#include "platform/render/RendererInstances.h"

namespace engine {

class Outline;
class ParticleSimulation;
class RenderRegistry;
class Transform;

// This frame's instances: the renderers' lasting ones, grouped by parent and mesh so each group is one
// instanced draw, and the particles and outline copies written anew each frame, in world space. The
// batches keep their memory from frame to frame; gathering allocates nothing once they have grown.
class FrameInstances {
public:
    void Gather(RenderRegistry& registry, const ParticleSimulation* particles);

    // The renderers' instances by parent; valid until the registry changes.
    std::span<const std::unique_ptr<RendererGroup>> groups() const { return _groups; }
    // Live particles, solid or see-through.
    const InstanceBatch& particles(MeshKind kind, bool transparent) const {
        return (transparent ? _transparentParticles : _opaqueParticles)[MeshIndex(kind)];
    }
    // Copies of the highlighted renderers in their outline colour, with the width in `outline`.
    const InstanceBatch& outlined(MeshKind kind) const { return _outlined[MeshIndex(kind)]; }
    std::size_t instanceCount() const { return _instanceCount; }

private:
    void MarkOutlines(const RenderRegistry& registry);
    void MarkTree(const Transform& node, const Outline& outline);
    void GatherOutlined(RendererInstances& renderers);
    void GatherParticles(const ParticleSimulation& particles);

    std::span<const std::unique_ptr<RendererGroup>> _groups;
    std::array<InstanceBatch, kMeshKindCount> _opaqueParticles;
    std::array<InstanceBatch, kMeshKindCount> _transparentParticles;
    std::array<InstanceBatch, kMeshKindCount> _outlined;
    std::vector<OutlineMark> _marks;
    std::size_t _instanceCount = 0;
};

}  // namespace engine
