#pragma once

#include "platform/engine/Color.h"

namespace game {

// Two block colours are one colour when the squared differences of their four channels sum below 1e-10;
// every colour comparison of the puzzle goes through here.
inline bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace game
