/*
 * Starts tweens of UI properties by handing the tween library a target, an end value and a
 * duration, with an accessor type as the template argument that tells it how to read and write the
 * property.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweenAccessors.h"

namespace engine {

TweenHandle UiTweens::AnchorPos(RectTransform& target, const Vector2& end, float duration) {
    return Tweens::Property<ui_accessors::AnchoredPosition>(target, end, duration);
}

TweenHandle UiTweens::AnchorPosY(RectTransform& target, float end, float duration) {
    return Tweens::Property<ui_accessors::AnchoredPositionY>(target, end, duration);
}

TweenHandle UiTweens::Fade(Graphic& target, float endAlpha, float duration) {
    return Tweens::Property<ui_accessors::Alpha>(target, endAlpha, duration);
}

}  // namespace engine
