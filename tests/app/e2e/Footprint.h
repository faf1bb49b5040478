#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "platform/render_gl/FramePixels.h"
#include "platform/ui/UiRect.h"

namespace engine {
class SceneObject;
class GlRenderer;
}  // namespace engine

namespace e2e {

// The pixels an object puts in the picture: the frame drawn with it against the frame drawn without it,
// at the same moment of the game. Screen pixels, origin bottom-left.
class Footprint {
public:
    Footprint(engine::FramePixels with, const engine::FramePixels& without);
    // Draws the current moment twice, the second time with `object` hidden.
    static Footprint Of(engine::GlRenderer& renderer, engine::SceneObject& object);

    int pixels() const { return _pixels; }
    // Empty when nothing changed.
    const engine::UiRect& bounds() const { return _bounds; }
    bool Contains(engine::Vector2 point) const { return _pixels > 0 && _bounds.Contains(point); }
    bool Within(const engine::UiRect& rect, float margin) const;
    int PixelsIn(const engine::UiRect& rect) const;
    // The share of its pixels drawn in a shade of `color` (lit brighter or darker, the same hue).
    float ShareTinted(engine::Color color) const;

private:
    engine::FramePixels _with;
    std::vector<bool> _changed;
    int _pixels = 0;
    engine::UiRect _bounds;
};

}  // namespace e2e
