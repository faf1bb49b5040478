/*
 * Turns an image element into a single quad in screen pixels, or into none when it is fully
 * transparent or has no area.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFrame.h"

namespace engine {

void Image::AppendQuads(UiDrawList& list) {
    const Color c = drawColor();
    if (c.a <= 0) return;
    const RectTransform& rt = rectTransform();
    const ScreenFrame frame = ScreenFrame::Of(rt.transform());
    const UiRect r = rt.rect();
    UiQuad quad;
    quad.width = r.width * frame.scaleX();
    quad.height = r.height * frame.scaleY();
    if (quad.width <= 0 || quad.height <= 0) return;
    const Vector2 pivot = rt.pivot();
    // The origin is the pivot's screen point, so the unrotated corner lies back by the pivot's
    // share: origin 200, width 100 and pivot 0.5 give 150.
    quad.x = frame.origin.x - pivot.x * quad.width;
    quad.y = frame.origin.y - pivot.y * quad.height;
    quad.pivotX = pivot.x;
    quad.pivotY = pivot.y;
    quad.rotationDegrees = frame.rotationDegrees();
    quad.color = c;
    quad.cornerRadius = cornerRadius * frame.scaleY();
    quad.fill = fillMethod;
    quad.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    quad.sprite = sprite;
    list.quads.push_back(std::move(quad));
}

}  // namespace engine
