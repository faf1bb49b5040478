#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace engine {

class RenderRegistry;

// Draws a coloured rim around the silhouette of every renderer on this object and its children while
// highlighted. Outlines of touching objects merge into one rim around the group.
class Outline : public Component {
public:
    bool highlighted = false;
    Color color = Color::FromRgba8(0xFFFFFFFF);
    float width = 6.0f;  // screen pixels

    template <class V>
    void Fields(V& v) {
        v("highlighted", highlighted);
        v("color", color);
        v("width", width);
    }

    void OnCreate() override;
    void OnDestroy() override;

    void SetHighlighted(bool on) { highlighted = on; }
    // Highlighted, enabled and on an active object.
    bool isShowing() const { return highlighted && width > 0 && isEnabledInHierarchy(); }

private:
    RenderRegistry* _registry = nullptr;
};

}  // namespace engine
