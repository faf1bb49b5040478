#pragma once

#include "platform/engine/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

class Graphic;
class RectTransform;

// The UI's tween shortcuts, chained like the library's own: UiTweens::AnchorPosY(menu, 0,
// 300).SpeedBased(). Distances, and so speeds, are in reference units.
class UiTweens {
public:
    static TweenHandle AnchorPos(RectTransform& target, const Vector2& end, float duration);
    static TweenHandle AnchorPosY(RectTransform& target, float end, float duration);
    // The alpha of an image (or of any graphic: a label fades the same way).
    static TweenHandle Fade(Graphic& target, float endAlpha, float duration);
};

}  // namespace engine
