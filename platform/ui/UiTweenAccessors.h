#pragma once

#include "platform/engine/Vector3.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui_accessors {

// The UI properties the tween shortcuts animate, in the accessor form the tween library's Property reads.

struct AnchoredPosition {
    using Target = RectTransform;
    using Value = Vector2;
    static Vector2 Get(const RectTransform& r) { return r.anchoredPosition(); }
    static void Set(RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); }
};

struct AnchoredPositionY {
    using Target = RectTransform;
    using Value = float;
    static float Get(const RectTransform& r) { return r.anchoredPosition().y; }
    static void Set(RectTransform& r, const float& y) { r.SetAnchoredY(y); }
};

struct Alpha {
    using Target = Graphic;
    using Value = float;
    static float Get(const Graphic& g) { return g.alpha(); }
    static void Set(Graphic& g, const float& a) { g.SetAlpha(a); }
};

}  // namespace engine::ui_accessors
