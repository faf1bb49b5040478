#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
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
    bool isVisible() const { return enabled && material.color.a > 0 && gameObject().activeInHierarchy(); }

private:
    RenderRegistry* _registry = nullptr;
};

}  // namespace engine
