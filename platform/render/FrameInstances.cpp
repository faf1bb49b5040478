/*
 * Sorts what is to be drawn this frame into instance batches, one per mesh kind in each of three
 * groups: opaque, transparent and outlined. Gather opens the batches, marks the renderers under
 * showing outlines, adds renderers and then particles, and closes the batches. Marks must come
 * before renderers, because GatherRenderers looks each visible renderer up in them. An outlined
 * renderer goes into its normal batch and also into the outlined one.
 */
#include "platform/render/FrameInstances.h"

#include <algorithm>
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"

namespace engine {
namespace {

// At i = 0 renderer 16 is requested; at i = 8 its object is looked up through it and requested
// too; at i = 16 both are used.
constexpr std::size_t kPrefetchAhead = 8;

}  // namespace

void FrameInstances::Gather(RenderRegistry& registry, const ParticleSimulation* particles) {
    for (auto* batches : {&_opaque, &_transparent, &_outlined}) {
        for (InstanceBatch& batch : *batches) batch.Begin();
    }
    MarkOutlines(registry);
    GatherRenderers(registry);
    if (particles) GatherParticles(*particles);
    for (auto* batches : {&_opaque, &_transparent, &_outlined}) {
        for (InstanceBatch& batch : *batches) batch.End();
    }
}

// Outlined batches are left out, since their renderers already count as opaque or transparent.
std::size_t FrameInstances::instanceCount() const {
    std::size_t count = 0;
    for (std::size_t k = 0; k < kMeshKindCount; ++k) count += _opaque[k].size() + _transparent[k].size();
    return count;
}

void FrameInstances::MarkOutlines(const RenderRegistry& registry) {
    // Marks hold plain pointers to renderers, so they are rebuilt in each Gather.
    _marks.clear();
    for (const auto& entry : registry.outlines.entries()) {
        if (entry.item->isShowing()) MarkTree(entry.item->transform(), *entry.item);
    }
    // FindMark's binary search needs this order. std::less is used because plain < gives no
    // dependable order for pointers to unrelated objects.
    std::sort(_marks.begin(), _marks.end(),
              [](const Mark& a, const Mark& b) { return std::less<>{}(a.renderer, b.renderer); });
}

// Marks the mesh renderers of this node and its descendants with one outline. An inactive object
// ends the walk for its whole branch. Hidden renderers may be marked too, but GatherRenderers
// skips them before it looks for a mark.
void FrameInstances::MarkTree(const Transform& node, const Outline& outline) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
            _marks.push_back({renderer, outline.color, outline.width});
        }
    }
    for (const Transform* child : node.children()) MarkTree(*child, outline);
}

const FrameInstances::Mark* FrameInstances::FindMark(const MeshRenderer* renderer) const {
    const auto it =
        std::lower_bound(_marks.begin(), _marks.end(), renderer,
                         [](const Mark& m, const MeshRenderer* r) { return std::less<>{}(m.renderer, r); });
    // lower_bound gives the first mark not below the renderer, which may belong to another one,
    // hence the equality test.
    return it != _marks.end() && it->renderer == renderer ? &*it : nullptr;
}

void FrameInstances::GatherRenderers(RenderRegistry& registry) {
    const auto entries = registry.renderers.entries();
    ParentWorldMatrix parentWorld;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Renderers and their objects lie scattered on the heap; asking for them early hides the wait for
        // memory. A renderer fetched earlier already knows where its object is.
        if (i + 2 * kPrefetchAhead < entries.size()) {
            const auto* ahead = reinterpret_cast<const char*>(entries[i + 2 * kPrefetchAhead].item);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (i + kPrefetchAhead < entries.size()) {
            const auto* object =
                reinterpret_cast<const char*>(&entries[i + kPrefetchAhead].item->gameObject());
            __builtin_prefetch(object);
            __builtin_prefetch(object + 64);
        }
        const MeshRenderer& renderer = *entries[i].item;
        if (!renderer.isVisible()) continue;
        const std::size_t kind = MeshIndex(renderer.mesh);
        const Color& color = renderer.material.color;
        const Mark* mark = _marks.empty() ? nullptr : FindMark(&renderer);
        const Transform& transform = renderer.gameObject().transform();
        const WorldStamps stamps = WorldStamps::Of(transform);
        // The cache lives in the registry entry beside the renderer, which is why the registry is
        // not const here.
        WorldMatrixCache& cache = entries[i].data;
        // A function, not a matrix, goes to Add, so the matrix is worked out only when something
        // calls it.
        const auto world = [&]() -> const Matrix4x4& { return cache.For(transform, stamps, parentWorld); };
        (color.a < 1.0f ? _transparent : _opaque)[kind].Add(&renderer, stamps.world, color,
                                                            mark ? mark->width : 0.0f, world);
        // Reads the matrix through the same cache as the normal batch.
        if (mark) _outlined[kind].Add({world().m, mark->color, mark->width});
    }
}

void FrameInstances::GatherParticles(const ParticleSimulation& particles) {
    for (const auto& entry : particles.systems.entries()) {
        const ParticleSystem* system = entry.item;
        if (!system->isActiveAndEnabled()) continue;
        const std::size_t kind = MeshIndex(system->mesh);
        // The group is chosen per particle, so one system can fill both: alpha 1 goes to opaque,
        // 0.5 to transparent. Particles get no outline, hence the width of 0.
        for (const Particle& p : system->particles()) {
            const float size = system->SizeOf(p);
            const Matrix4x4 world = Matrix4x4::TRS(p.position, p.rotation, {size, size, size});
            const Color color = system->ColorOf(p);
            // Solid particles hide each other properly only with depth writes, as solid objects.
            (color.a < 1.0f ? _transparent : _opaque)[kind].Add({world.m, color, 0.0f});
        }
    }
}

}  // namespace engine
