#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/UiRect.h"

namespace engine {

// The layout of a UI element inside its parent's rectangle, in the canvas's reference units. The object's
// transform carries the result: its local position is the pivot's place in the parent, so its world
// position is the pivot's screen point. Code that moves the transform directly (a position tween, a
// screen point written into the world position) moves the element: the anchored position follows.
class RectTransform : public Component {
public:
    template <class V>
    void Fields(V& v) {
        // Copies and dumps see where the element is, also after a move through the transform.
        Adopt();
        v("anchorMin", _anchorMin);
        v("anchorMax", _anchorMax);
        v("pivot", _pivot);
        v("anchoredPosition", _anchoredPosition);
        v("sizeDelta", _sizeDelta);
    }

    void OnCreate() override;

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
    // Sets the size along one axis whatever the anchors, by adjusting sizeDelta.
    void SetWidth(float width);
    void SetHeight(float height);

    // The rectangle in local units, relative to the pivot.
    UiRect rect() const;
    Vector2 size() const { return rect().size(); }
    // Axis-aligned screen bounds in pixels.
    UiRect screenRect() const;
    // A screen point in local units relative to the pivot; empty when the element is scaled to nothing.
    std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Re-derives the local position of this element and of everything below it from their anchors,
    // taking in moves made through the transform first.
    void Refresh();

private:
    RectTransform* ParentRect() const;
    Vector2 AnchorReference() const;
    bool MovedOutside() const;
    // Folds a move made through the transform into the anchored position.
    void Adopt();
    void Apply();
    void RefreshChildren();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    // The local position this component last wrote; anything else was written by someone else.
    Vector3 _written;
    bool _hasWritten = false;
};

}  // namespace engine
