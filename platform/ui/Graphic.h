#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace engine {

class RectTransform;
struct UiDrawList;

// Something a canvas draws and the pointer can land on: an image or a text label.
class Graphic : public Component {
public:
    Color color = Color::white();
    // Off: the pointer passes through to whatever lies below.
    bool raycastTarget = true;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    void OnCreate() override;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // `color` under the tint that a button puts on its target graphic.
    Color drawColor() const;
    void SetTint(Color tint) { _tint = tint; }

    RectTransform& rectTransform() const;
    // The screen point lies inside the element's rectangle.
    bool Raycast(Vector2 screen) const;
    // Adds this element's quads, in screen pixels, to the frame's list.
    virtual void AppendQuads(UiDrawList& list) = 0;

private:
    Color _tint = Color::white();
};

}  // namespace engine
