/*
 * Collects what a frame draws. Outlines are first turned into marks, one for each renderer below
 * them; the marks go to the registry's Refresh and then drive the outline copies. Particles are
 * sorted into solid and see-through batches by mesh. The batches are filled between Begin and End,
 * which settles whether their contents changed.
 */
#include "platform/render/FrameInstances.h"

#include <algorithm>
#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

void FrameInstances::Gather(RenderRegistry& registry, const ParticleSimulation* particles) {
    for (auto* batches : {&_opaqueParticles, &_transparentParticles, &_outlined}) {
        for (InstanceBatch& batch : *batches) batch.Begin();
    }
    MarkOutlines(registry);
    registry.renderers.Refresh(_marks);
    _groups = registry.renderers.groups();
    GatherOutlined(registry.renderers);
    if (particles) GatherParticles(*particles);
    _instanceCount = registry.renderers.instanceCount();
    // End drops what is left of a longer last frame: after 100 particles, a frame with 80 is cut
    // to 80 and gets a new version.
    for (auto* batches : {&_opaqueParticles, &_transparentParticles, &_outlined}) {
        for (InstanceBatch& batch : *batches) batch.End();
    }
    // Outline copies are left out of the count.
    for (std::size_t k = 0; k < kMeshKindCount; ++k)
        _instanceCount += _opaqueParticles[k].size() + _transparentParticles[k].size();
}

void FrameInstances::MarkOutlines(const RenderRegistry& registry) {
    _marks.clear();
    for (const auto& entry : registry.outlines.entries()) {
        if (entry.item->isShowing()) MarkTree(entry.item->transform(), *entry.item);
    }
    // std::less orders pointers to unrelated objects, which a plain < does not guarantee.
    std::sort(_marks.begin(), _marks.end(), [](const OutlineMark& a, const OutlineMark& b) {
        return std::less<>{}(a.renderer, b.renderer);
    });
}

void FrameInstances::MarkTree(const Transform& node, const Outline& outline) {
    const SceneObject& object = node.sceneObject();
    // A disabled object ends the walk for its whole subtree.
    if (!object.enabledInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
            _marks.push_back({renderer, outline.color, outline.width});
        }
    }
    for (const Transform* child : node.children()) MarkTree(*child, outline);
}

void FrameInstances::GatherOutlined(RendererInstances& renderers) {
    for (const OutlineMark& mark : _marks) {
        Matrix4x4 world;
        // A mark whose renderer yields no world matrix gets no outline copy.
        if (renderers.WorldOf(*mark.renderer, world))
            _outlined[MeshIndex(mark.renderer->mesh)].Add({world.m, mark.color, mark.width, -1});
    }
}

void FrameInstances::GatherParticles(const ParticleSimulation& particles) {
    for (const auto& entry : particles.systems.entries()) {
        const ParticleSystem* system = entry.item;
        // A disabled system's particles are skipped, not removed.
        if (!system->isEnabledInHierarchy()) continue;
        const std::size_t kind = MeshIndex(system->mesh);
        for (const Particle& p : system->particles()) {
            const float size = system->SizeOf(p);
            const Matrix4x4 world = Matrix4x4::TRS(p.position, p.rotation, {size, size, size});
            // The choice is made per particle and per frame, so one fading from alpha 1 to 0.99
            // changes batch.
            const Color color = system->ColorOf(p);
            // Solid particles hide each other properly only with depth writes, as solid objects.
            (color.a < 1.0f ? _transparentParticles : _opaqueParticles)[kind].Add({world.m, color, 0.0f, -1});
        }
    }
}

}  // namespace engine
