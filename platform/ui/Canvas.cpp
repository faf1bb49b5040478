/*
 * Fits the root of a UI tree to the safe area of the screen. OnCreate makes sure there is a
 * RectTransform, registers the canvas and calls Refresh, which the registry's DrawOrder repeats
 * later. Refresh derives scale, size and position from scaleFactor and SafeRect, so one factor
 * decides how many reference units the canvas spans.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SidewaysRect.h"
#include "platform/ui/UiRect.h"

namespace engine {

void Canvas::OnCreate() {
    if (transform().parent()) {
        Debug::LogWarning("Canvas \"" + sceneObject().Path() +
                          "\" is not a top-level object; its children will not sit on screen pixels");
    }
    RectTransform* rect = Find<RectTransform>();
    if (!rect) rect = &sceneObject().AddComponent<RectTransform>();
    // With anchors and pivot at zero, the anchored position that Refresh sets is the canvas's own
    // lower-left corner.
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

namespace {

// The part of the screen the UI lays out in: all of it less the safe-area insets.
UiRect SafeRect() {
    const SafeAreaInsets& in = Screen::safeAreaInsets();
    return {static_cast<float>(in.left), static_cast<float>(in.bottom),
            static_cast<float>(Screen::width() - in.left - in.right),
            static_cast<float>(Screen::height() - in.top - in.bottom)};
}

}  // namespace

// Takes the safe area in pixels. With the default fields, 1170 x 2532 at pixel ratio 3 has a
// shorter side of 390 CSS pixels; 390 / 1080 = 0.361 lies within cssPerUnit's bounds, so the scale
// is 0.361 * 3 = 1.083. The smallest layout would allow up to 1170 / 960 = 1.219, so it does not
// lower it.
float Canvas::ShorterSideScale(float width, float height) const {
    const float ratio = Screen::pixelRatio();
    const float shorterCss = std::min(width, height) / ratio;
    const float reference = std::min(referenceResolution.x, referenceResolution.y);
    // std::clamp needs its lower bound not to exceed the upper, so the upper one is raised to low
    // when the fields are set the wrong way round.
    const float low = std::max(cssPerUnit.x, 1e-3f);
    const float cssUnit = std::clamp(shorterCss / reference, low, std::max(cssPerUnit.y, low));
    const bool sideways = width > height;
    const float smallW = sideways ? smallestLayout.y : smallestLayout.x;
    const float smallH = sideways ? smallestLayout.x : smallestLayout.y;
    float scale = cssUnit * ratio;
    if (smallW > 0) scale = std::min(scale, width / smallW);
    if (smallH > 0) scale = std::min(scale, height / smallH);
    return scale;
}

float Canvas::scaleFactor() const {
    const UiRect safe = SafeRect();
    const float w = safe.width;
    const float h = safe.height;
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.0f;
    const float byWidth = w / referenceResolution.x;
    const float byHeight = h / referenceResolution.y;
    if (scaleMode == CanvasScaleMode::Expand) return std::min(byWidth, byHeight);
    if (scaleMode == CanvasScaleMode::ShorterSide) return ShorterSideScale(w, h);
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at t = 0.5 give 1, where a plain
    // average would give 1.25.
    return std::exp2(std::log2(byWidth) * (1 - t) + std::log2(byHeight) * t);
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    return SafeRect().size() / s;
}

RectTransform& Canvas::rectTransform() const {
    return *Find<RectTransform>();
}

void Canvas::Refresh() {
    const float s = scaleFactor();
    const Vector3 scale{s, s, 1};
    // Refresh runs again and again, so the setters are called just when a value differs.
    if (!(transform().localScale() == scale)) transform().SetLocalScale(scale);
    RectTransform& rect = rectTransform();
    if (!(rect.sizeDelta() == size())) rect.SetSizeDelta(size());
    const Vector2 origin{SafeRect().x, SafeRect().y};
    if (!(rect.anchoredPosition() == origin)) rect.SetAnchoredPosition(origin);
    // Elements with a sideways place move there when the screen turns, and back.
    if (Screen::sideways() != _sideways) {
        // _sideways starts false, so a canvas created on a sideways screen moves its elements in
        // its first Refresh.
        _sideways = Screen::sideways();
        for (SidewaysRect* element : sceneObject().FindAllInChildren<SidewaysRect>(true)) element->Follow(_sideways);
    }
}

}  // namespace engine
