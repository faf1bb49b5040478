/*
 * Keeps a canvas's root rect matched to the screen: a scale factor goes on the transform, and the
 * rect gets the screen size divided by it. Awake prepares the RectTransform, joins CanvasRegistry
 * and runs the first Refresh; later ones redo the sums and write just the values that differ.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    if (transform().parent()) {
        Debug::LogWarning("Canvas \"" + gameObject().Path() +
                          "\" is not a top-level object; its children will not sit on screen pixels");
    }
    RectTransform* rect = GetComponent<RectTransform>();
    // Refresh dereferences this component without a check, so it has to exist before that call.
    if (!rect) rect = &gameObject().AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({0, 0});
    Engine::Current()->Service<CanvasRegistry>().Add(*this);
    // A canvas is what the pointer can land on, so the event system exists wherever one does.
    Engine::Current()->Service<EventSystem>();
    Refresh();
}

void Canvas::OnDestroy() {
    Engine::Current()->Service<CanvasRegistry>().Remove(*this);
}

float Canvas::scaleFactor() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // A zero here would reach a division or a logarithm, and size() divides by the result, so the
    // fallback is 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.0f;
    const float byWidth = w / referenceResolution.x;
    const float byHeight = h / referenceResolution.y;
    if (scaleMode == CanvasScaleMode::Expand) return std::min(byWidth, byHeight);
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // The log blend treats doubling and halving alike: ratios 2 and 0.5 at t = 0.5 give 1, where a
    // plain average gives 1.25.
    return std::exp2(std::log2(byWidth) * (1 - t) + std::log2(byHeight) * t);
}

// On a 1080 x 1920 screen with a 1080 x 2340 reference, Expand gives about 0.82, so the size is
// about 1316 x 2340.
Vector2 Canvas::size() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

RectTransform& Canvas::rectTransform() const {
    return *GetComponent<RectTransform>();
}

void Canvas::Refresh() {
    const float s = scaleFactor();
    const Vector3 scale{s, s, 1};
    if (!(transform().localScale() == scale)) transform().SetLocalScale(scale);
    RectTransform& rect = rectTransform();
    if (!(rect.sizeDelta() == size())) rect.SetSizeDelta(size());
    if (!(rect.anchoredPosition() == Vector2{})) rect.SetAnchoredPosition({});
}

}  // namespace engine
