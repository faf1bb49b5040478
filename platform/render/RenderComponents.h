#pragma once

namespace engine {

// Registers MeshRenderer, Outline and ParticleSystem, with their fields and bindable methods.
void RegisterRenderComponents();

}  // namespace engine
