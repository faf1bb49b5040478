#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshKind.h"

namespace engine {

class RenderRegistry;

// Draws one built-in mesh with its object's transform, in its material's colour.
class MeshRenderer : public Component {
public:
    MeshKind mesh = MeshKind::Cube;
    Material material;
    // A shape drawn on the faces in a contrasting tone, for players who tell blocks apart by more than
    // colour: kNoSymbol, or 0 to kSymbolCount - 1.
    int symbol = kNoSymbol;

    static constexpr int kNoSymbol = -1;
    static constexpr int kSymbolCount = 12;

    template <class V>
    void Fields(V& v) {
        v("mesh", mesh);
        v("material", material);
        v("symbol", symbol);
    }

    void OnCreate() override;
    void OnDestroy() override;

    // Drawn this frame: enabled, on an active object, not fully transparent.
    bool isVisible() const { return enabled && material.color.a > 0 && sceneObject().enabledInHierarchy(); }

private:
    RenderRegistry* _registry = nullptr;
};

}  // namespace engine
