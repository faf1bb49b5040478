#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace engine {

class RectTransform;

enum class CanvasScaleMode {
    // The whole reference layout fits the screen: the smaller of the two ratios wins.
    Expand = 0,
    // Blends the width and height ratios (0 = width only, 1 = height only), in log space.
    MatchWidthOrHeight = 1,
    // Sized for fingers and eyes: the reference's shorter side spans the screen's shorter side, in CSS pixels
    // (Screen::pixelRatio), between cssPerUnit's bounds; a screen smaller than smallestLayout (reference
    // units, upright; turned for a sideways screen) shows that layout scaled down.
    ShorterSide = 2,
};

// A screen-space canvas: the root of a UI tree, laid out in the screen's safe area. Its transform sits at
// the safe area's corner scaled by the scale factor, so children lay out in reference units while their
// world positions are screen pixels.
// Canvases are top-level objects; they draw by sortingOrder, then in the order they woke.
class Canvas : public Component {
public:
    Vector2 referenceResolution{1080, 2340};
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;
    // ShorterSide only: CSS pixels per reference unit, at the least and at the most.
    Vector2 cssPerUnit{1.0f / 3.0f, 0.5f};
    Vector2 smallestLayout{960, 1440};

    template <class V>
    void Fields(V& v) {
        v("referenceResolution", referenceResolution);
        v("scaleMode", scaleMode);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("sortingOrder", sortingOrder);
        v("cssPerUnit", cssPerUnit);
        v("smallestLayout", smallestLayout);
    }

    void OnCreate() override;
    void OnDestroy() override;

    // Screen pixels per reference unit for the current screen size.
    float scaleFactor() const;
    // The canvas's size in reference units.
    Vector2 size() const;
    RectTransform& rectTransform() const;
    // Follows a change of screen size or settings; the event system and the draw list call it each frame.
    void Refresh();

private:
    float ShorterSideScale(float width, float height) const;

    bool _sideways = false;
};

}  // namespace engine
