/*
 * Enters the renderer in the RenderRegistry on creation and takes it out on destruction, which
 * does nothing if OnCreate never ran.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

void MeshRenderer::OnCreate() {
    _registry = &Engine::Current()->Service<RenderRegistry>();
    _registry->renderers.Add(*this);
}

void MeshRenderer::OnDestroy() {
    if (_registry) _registry->renderers.Remove(*this);
    _registry = nullptr;
}

}  // namespace engine
