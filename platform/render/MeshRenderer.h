#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/MeshKind.h"

namespace engine {

class RenderRegistry;

// Draws one built-in mesh with its object's transform, in its material's colour.
class MeshRenderer : public Component {
public:
    MeshKind mesh = MeshKind::Cube;
    Material material;

    template <class V>
    void Fields(V& v) {
        v("mesh", mesh);
        v("material", material);
    }

    void Awake() override;
    void OnDestroy() override;

    // Drawn this frame: enabled, on an active object, not fully transparent.
    bool isVisible() const;
    // The object's world matrix, rebuilt only when its transform or one of its ancestors has changed.
    const Matrix4x4& worldMatrix();

private:
    RenderRegistry* _registry = nullptr;
    Matrix4x4 _world;
    std::uint64_t _worldStamp = 0;
    bool _hasWorld = false;
};

}  // namespace engine
