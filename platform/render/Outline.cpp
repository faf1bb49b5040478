/*
 * Keeps the outline listed in the RenderRegistry between creation and destruction; clearing the
 * pointer makes a repeated OnDestroy do nothing.
 */
#include "platform/render/Outline.h"

#include "platform/engine/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

void Outline::OnCreate() {
    _registry = &Engine::Current()->Service<RenderRegistry>();
    _registry->outlines.Add(*this);
}

void Outline::OnDestroy() {
    if (_registry) _registry->outlines.Remove(*this);
    _registry = nullptr;
}

}  // namespace engine
