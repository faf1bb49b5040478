#include "platform/render/MeshRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

void MeshRenderer::Awake() {
    _registry = &Engine::Current()->Service<RenderRegistry>();
    _registry->renderers.Add(*this);
}

void MeshRenderer::OnDestroy() {
    if (_registry) _registry->renderers.Remove(*this);
    _registry = nullptr;
}

bool MeshRenderer::isVisible() const {
    return enabled && material.color.a > 0 && gameObject().activeInHierarchy();
}

const Matrix4x4& MeshRenderer::worldMatrix() {
    const Transform& t = transform();
    const std::uint64_t stamp = t.hierarchyChangeStamp();
    if (!_hasWorld || stamp != _worldStamp) {
        _world = t.localToWorldMatrix();
        _worldStamp = stamp;
        _hasWorld = true;
    }
    return _world;
}

}  // namespace engine
