/*
 * Makes the mesh renderer, outline and particle system known to the component registry by name,
 * together with some of their methods, such as Play and SetHighlighted; Emit is not among them.
 */
#include "platform/render/RenderComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

void RegisterRenderComponents() {
    auto& registry = ComponentRegistry::Get();
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Outline>("Outline").Method("SetHighlighted", &Outline::SetHighlighted);
    registry.Register<ParticleSystem>("ParticleSystem")
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

}  // namespace engine
