/*
 * Derives an element's local position from its anchors, pivot, size and offset, and writes it to
 * the transform. Since other code may move the transform too, the last written position is kept,
 * and any difference from it counts as an outside move. Setters first fold such a move into the
 * offset, then store their value and apply it. Changes to the rectangle also refresh the children,
 * whose places depend on it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/ScreenFrame.h"

namespace engine {

void RectTransform::OnCreate() {
    Refresh();
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->sceneObject().Find<RectTransform>() : nullptr;
}

// Nothing is cached: each call walks up the chain of parents. A parent 800 wide, anchors 0.25 and
// 0.75 and a sizeDelta of -20 give a width of 380; without a parent rectangle the size is
// sizeDelta.
UiRect RectTransform::rect() const {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    const Vector2 size{parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                       parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const UiRect p = parent->rect();
    // The point of the anchor box at the pivot's fraction, in the parent's local units.
    const float fx = _anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x;
    const float fy = _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y;
    return {p.x + p.width * fx, p.y + p.height * fy};
}

bool RectTransform::MovedOutside() const {
    // Before the first Apply nothing counts as a move, so the stored offset wins over the
    // transform's initial position.
    return _hasWritten && !(transform().localPosition() == _written);
}

Vector2 RectTransform::anchoredPosition() const {
    if (!MovedOutside()) return _anchoredPosition;
    const Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::Adopt() {
    if (!MovedOutside()) return;
    _anchoredPosition = anchoredPosition();
    _written = transform().localPosition();
}

void RectTransform::Apply() {
    Adopt();
    const Vector2 reference = AnchorReference();
    // Layout decides x and y only; depth is carried over from the transform.
    const float z = transform().localPosition().z;
    _written = {reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, z};
    _hasWritten = true;
    transform().SetLocalPosition(_written);
}

void RectTransform::RefreshChildren() {
    for (Transform* child : transform().children()) {
        if (auto* rt = child->sceneObject().Find<RectTransform>()) {
            rt->Refresh();
        }
    }
}

void RectTransform::Refresh() {
    Apply();
    RefreshChildren();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Adopt();  // this value wins over any earlier move of the transform
    _anchoredPosition = position;
    // Children depend on this rectangle's size and pivot, not on its position, so they need no
    // refresh.
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Must come before the new anchor is stored: an outside move is measured from the reference
    // point that the old anchors give. The same holds for the other anchor, the pivot and the
    // size.
    Adopt();
    _anchorMin = anchor;
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Adopt();
    _anchorMax = anchor;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Adopt();
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Adopt();
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetWidth(float width) {
    // Adding the missing difference leaves the anchors' share alone: going from 380 to 400 turns a
    // sizeDelta of -20 into 0.
    SetSizeDelta({_sizeDelta.x + width - size().x, _sizeDelta.y});
}

void RectTransform::SetHeight(float height) {
    SetSizeDelta({_sizeDelta.x, _sizeDelta.y + height - size().y});
}

UiRect RectTransform::screenRect() const {
    return ScreenFrame::Of(transform()).Bounds(rect());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen) const {
    return ScreenFrame::Of(transform()).ToLocal(screen);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const auto local = ScreenToLocal(screen);
    // An element scaled to nothing has no local point and so contains none.
    return local && rect().Contains(*local);
}

}  // namespace engine
