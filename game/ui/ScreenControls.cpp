/*
 * Works out what a player sees from the engine's draw order. Both public lists take a fresh
 * snapshot of the drawn graphics with their screen rects, walk it from back to front and drop what
 * misses the screen or lies under a later opaque panel, so an index in the snapshot is also a
 * depth. The list of controls further folds graphics together, so a button or a boxed label
 * appears once.
 */
#include "game/ui/ScreenControls.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFrame.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawOrder.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::UiRect;

// The graphic is not owned, and its rect is the one at the time of the snapshot, so neither should
// be kept beyond the call that took it.
struct Drawn {
    engine::Graphic* graphic;
    UiRect rect;
};

UiRect RectOf(const SceneObject& object) {
    const auto* rect = object.Find<engine::RectTransform>();
    return rect ? rect->screenRect() : UiRect{};
}

// Shared edges count as inside, so a panel of exactly the control's size can cover it.
bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

// Strict, so rects that only touch do not meet: x ranges 0 to 10 and 10 to 20 compare 10 > 10,
// which is false.
bool Meets(const UiRect& a, const UiRect& b) {
    return std::min(a.xMax(), b.xMax()) > std::max(a.x, b.x) &&
           std::min(a.yMax(), b.yMax()) > std::max(a.y, b.y);
}

bool InsideButton(const SceneObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->sceneObject().Find<engine::Button>()) return true;
    }
    return false;
}

bool IsCanvas(const SceneObject& object) {
    return object.Find<engine::Canvas>() != nullptr;
}

// A label's box: the image right around it when that image holds nothing else a player reads or taps.
SceneObject& BoxOf(SceneObject& label) {
    engine::Transform* parent = label.transform().parent();
    if (!parent) return label;
    SceneObject& box = parent->sceneObject();
    // A canvas is ruled out even when it carries an image, or a lone label on it would be reported
    // as the whole canvas.
    if (IsCanvas(box) || !box.Find<engine::Image>()) return label;
    if (!box.FindAllInChildren<engine::Button>().empty()) return label;
    // The label itself is the one text allowed; a second text found here rules the box out even
    // when it is empty or transparent.
    if (box.FindAllInChildren<engine::Text>().size() != 1) return label;
    return box;
}

// A sprite may have see-through parts, so only an image without one counts, and its alpha may fall
// just short of 1.
bool IsOpaquePanel(const engine::Graphic& graphic) {
    const auto* image = dynamic_cast<const engine::Image*>(&graphic);
    return image && image->sprite.empty() && image->drawColor().a >= 0.999f;
}

// True when one object lies below the other. Covered needs it so that a panel inside the control,
// or one the control sits on, is not taken for something hiding it.
bool Related(const SceneObject& a, const SceneObject& b) {
    return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

// Some opaque panel drawn after `index` hides all of the control.
bool Covered(const SceneObject& control, const UiRect& rect, const std::vector<Drawn>& drawn,
             std::size_t index) {
    // Only graphics drawn later can lie on top. A single panel must cover the whole rect; two that
    // hide half each do not count.
    for (std::size_t j = index + 1; j < drawn.size(); ++j) {
        const Drawn& d = drawn[j];
        if (IsOpaquePanel(*d.graphic) && Inside(rect, d.rect) && !Related(control, d.graphic->sceneObject()))
            return true;
    }
    return false;
}

// The smallest letter of the shown labels in the control, in screen pixels, as laid out (after any shrink).
float SmallestText(SceneObject& control) {
    // 0 means no letter found yet, and stays the result when there is none.
    float smallest = 0;
    for (engine::Text* label : control.FindAllInChildren<engine::Text>()) {
        if (label->text.empty() || label->drawColor().a <= 0) continue;
        // Takes glyph sizes from layout units to pixels: a size of 20 at a scale of 1.5 gives 30.
        const float scale = engine::ScreenFrame::Of(label->transform()).scaleY();
        for (const engine::PlacedGlyph& glyph : label->Layout().glyphs()) {
            const float size = glyph.size * scale;
            if (smallest == 0 || size < smallest) smallest = size;
        }
    }
    return smallest;
}

std::vector<Drawn> DrawnGraphics() {
    std::vector<Drawn> drawn;
    engine::VisitGraphicsInDrawOrder([&](engine::Graphic& graphic) {
        drawn.push_back({&graphic, RectOf(graphic.sceneObject())});
    });
    return drawn;
}

UiRect ScreenRect() {
    return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// A label with something to read, drawn with some opacity.
engine::Text* ReadableLabel(engine::Graphic& graphic) {
    auto* label = dynamic_cast<engine::Text*>(&graphic);
    return label && !label->text.empty() && label->drawColor().a > 0 ? label : nullptr;
}

}  // namespace

std::string PathBelowCanvas(const SceneObject& object) {
    std::string path = object.name();
    // Climbs towards the canvas and puts each parent's name in front: "Text", "Money/Text",
    // "HUD/Money/Text". Without a canvas above, the path starts at the root.
    for (const engine::Transform* t = object.transform().parent(); t && !IsCanvas(t->sceneObject());
         t = t->parent()) {
        path = t->sceneObject().name() + "/" + path;
    }
    return path;
}

std::vector<ScreenText> VisibleTexts() {
    const std::vector<Drawn> drawn = DrawnGraphics();
    const UiRect screen = ScreenRect();
    std::vector<ScreenText> texts;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        engine::Text* label = ReadableLabel(*drawn[i].graphic);
        // Tests the label's own rect, not that of a box around it as VisibleControls does.
        if (!label || !Meets(drawn[i].rect, screen) || Covered(label->sceneObject(), drawn[i].rect, drawn, i))
            continue;
        texts.push_back({PathBelowCanvas(label->sceneObject()), label->shownText(), label});
    }
    return texts;
}

std::vector<ScreenControl> VisibleControls() {
    const std::vector<Drawn> drawn = DrawnGraphics();
    const UiRect screen = ScreenRect();

    std::vector<const SceneObject*> seen;
    std::vector<ScreenControl> controls;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        engine::Graphic& graphic = *drawn[i].graphic;
        SceneObject* control = &graphic.sceneObject();
        if (!control->Find<engine::Button>()) {
            // Images that are not buttons drop out here, and so do labels inside a button, whose
            // text size is read from the button's side by SmallestText.
            if (!ReadableLabel(graphic) || InsideButton(*control)) continue;
            control = &BoxOf(*control);
        }
        if (std::find(seen.begin(), seen.end(), control) != seen.end()) continue;
        // Marked before the visibility test, so the first graphic that leads to a control decides
        // for it.
        seen.push_back(control);
        const UiRect rect = RectOf(*control);
        // For a boxed label, i is the label's place in the draw order, not the box's, so a panel
        // drawn between the two does not count as covering.
        if (!Meets(rect, screen) || Covered(*control, rect, drawn, i)) continue;
        controls.push_back({PathBelowCanvas(*control), rect, control->handle(),
                            control->Find<engine::Button>() != nullptr, SmallestText(*control)});
    }
    return controls;
}

}  // namespace game
