/*
 * Finds which pixels an object contributes by comparing two frames, one drawn with it and one
 * without. Of makes the two frames, and the constructor marks the pixels that differ and works out
 * their count and bounding box. The queries then answer from those stored results and from the
 * frame that shows the object, without drawing again.
 */
#include "Footprint.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/render_gl/GlRenderer.h"

namespace e2e {
namespace {

// A change smaller than this is the noise of antialiased edges, not the object.
constexpr float kChange = 0.08f;
// How far the proportions of the channels may stray for two colours to be one tint.
constexpr float kTint = 0.05f;

// One channel beyond the threshold is enough: a red of 0.50 against 0.60 differs, 0.50 against
// 0.55 does not.
bool Differs(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) > kChange || std::fabs(a.g - b.g) > kChange || std::fabs(a.b - b.b) > kChange;
}

// Compares each channel's share of the sum, so brightness drops out: (0.8, 0.4, 0.2) and (0.4,
// 0.2, 0.1) both give about 0.57, 0.29, 0.14.
bool SameTint(engine::Color a, engine::Color b) {
    const float sumA = a.r + a.g + a.b, sumB = b.r + b.g + b.b;
    // Black has no proportions, and dividing by its sum would be a division by zero.
    if (sumA <= 0 || sumB <= 0) return false;
    return std::fabs(a.r / sumA - b.r / sumB) <= kTint && std::fabs(a.g / sumA - b.g / sumB) <= kTint &&
           std::fabs(a.b / sumA - b.b / sumB) <= kTint;
}

}  // namespace

// Both frames must have the same size. The parameter has been moved from by the time _changed is
// sized, so everything here reads _with, which is declared first and therefore set first.
Footprint::Footprint(engine::FramePixels with, const engine::FramePixels& without)
    : _with(std::move(with)), _changed(static_cast<std::size_t>(_with.width * _with.height)) {
    // Inside out to begin with, so the first changed pixel sets all four edges.
    int minX = _with.width, minY = _with.height, maxX = -1, maxY = -1;
    for (int y = 0; y < _with.height; ++y) {
        for (int x = 0; x < _with.width; ++x) {
            if (!Differs(_with.At(x, y), without.At(x, y))) continue;
            _changed[static_cast<std::size_t>(y * _with.width + x)] = true;
            ++_pixels;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
    if (_pixels > 0) {
        // Pixel indexes are inclusive, hence the + 1: columns 3 to 5 are 3 wide.
        _bounds = {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                   static_cast<float>(maxY - minY + 1)};
    }
}

// The game is not stepped between the two draws, so nothing but the object's visibility should
// change.
Footprint Footprint::Of(engine::GlRenderer& renderer, engine::SceneObject& object) {
    renderer.RenderFrame();
    engine::FramePixels with = renderer.ReadFrame();
    const bool wasActive = object.enabledSelf();
    object.SetEnabled(false);
    renderer.RenderFrame();
    const engine::FramePixels without = renderer.ReadFrame();
    // Puts back the state found, so an object that was already off stays off.
    object.SetEnabled(wasActive);
    return Footprint(std::move(with), without);
}

bool Footprint::Within(const engine::UiRect& rect, float margin) const {
    return _bounds.x >= rect.x - margin && _bounds.y >= rect.y - margin &&
           _bounds.xMax() <= rect.xMax() + margin && _bounds.yMax() <= rect.yMax() + margin;
}

// Edges are cut to whole pixels and the far one is excluded: a rectangle from 10.6 to 20.9 counts
// columns 10 to 19. Parts outside the frame are skipped.
int Footprint::PixelsIn(const engine::UiRect& rect) const {
    int count = 0;
    const int x0 = std::max(0, static_cast<int>(rect.x)), y0 = std::max(0, static_cast<int>(rect.y));
    const int x1 = std::min(_with.width, static_cast<int>(rect.xMax())),
              y1 = std::min(_with.height, static_cast<int>(rect.yMax()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            count += _changed[static_cast<std::size_t>(y * _with.width + x)] ? 1 : 0;
    }
    return count;
}

// An object that changed no pixels has a share of 0, which also avoids dividing by zero.
float Footprint::ShareTinted(engine::Color color) const {
    if (_pixels == 0) return 0;
    int tinted = 0;
    for (int y = 0; y < _with.height; ++y) {
        for (int x = 0; x < _with.width; ++x) {
            if (_changed[static_cast<std::size_t>(y * _with.width + x)] && SameTint(_with.At(x, y), color))
                ++tinted;
        }
    }
    return static_cast<float>(tinted) / static_cast<float>(_pixels);
}

}  // namespace e2e
