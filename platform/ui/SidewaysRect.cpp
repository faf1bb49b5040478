/*
 * Swaps an element's layout between its upright place, read from the RectTransform once, and a
 * sideways place held in its own fields. Turning back restores that first reading.
 */
#include "platform/ui/SidewaysRect.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void SidewaysRect::OnCreate() {
    Follow(Screen::sideways());
}

void SidewaysRect::Follow(bool sideways) {
    RectTransform* rect = Find<RectTransform>();
    if (!rect) return;
    // The canvas turns hidden elements too, before their first wake: the document's place is the upright one.
    if (!_upright) _upright = Read(*rect);
    // A repeated call with the same orientation writes nothing, so later changes to the rectangle
    // stay.
    if (sideways == _sideways) return;
    _sideways = sideways;
    Write(*rect, sideways ? Place{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta} : *_upright);
}

SidewaysRect::Place SidewaysRect::Read(const RectTransform& rect) {
    return {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.anchoredPosition(), rect.sizeDelta()};
}

void SidewaysRect::Write(RectTransform& rect, const Place& place) {
    rect.SetAnchorMin(place.anchorMin);
    rect.SetAnchorMax(place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.sizeDelta);
    // Goes last so that it replaces any outside move the earlier setters folded into the offset.
    rect.SetAnchoredPosition(place.anchoredPosition);
}

}  // namespace engine
