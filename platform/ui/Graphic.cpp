/*
 * Makes sure a drawable element has a RectTransform, which then answers pointer hits, and
 * multiplies its colour by the tint channel by channel.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Graphic::OnCreate() {
    if (!Find<RectTransform>()) sceneObject().AddComponent<RectTransform>();
}

Color Graphic::drawColor() const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a};
}

// Needs the RectTransform that OnCreate ensures; Raycast answers false without one.
RectTransform& Graphic::rectTransform() const {
    return *Find<RectTransform>();
}

bool Graphic::Raycast(Vector2 screen) const {
    const RectTransform* rect = Find<RectTransform>();
    return rect && rect->ContainsScreenPoint(screen);
}

}  // namespace engine
