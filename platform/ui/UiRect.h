#pragma once

#include "platform/engine/Vector3.h"

namespace engine {

// An axis-aligned rectangle: x, y is the bottom-left corner (y up, as everywhere in the UI).
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine
