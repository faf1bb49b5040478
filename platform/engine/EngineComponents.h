#pragma once

namespace engine {

// Registers the engine's own components (Camera) with the component registry.
void RegisterEngineComponents();

}  // namespace engine
