/*
 * A plain colour value with a few constants, unpacking from a 32-bit integer and blending, all
 * usable at compile time.
 */
#pragma once

#include <cstdint>

namespace engine {

// RGBA with float channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Red sits in the highest byte and alpha in the lowest: 0xBFE6FFFF gives r 191/255, about
    // 0.75, g 230/255, about 0.90, and b and a 1.
    static constexpr Color FromRgba8(std::uint32_t rgba) {
        return {static_cast<float>((rgba >> 24) & 0xff) / 255.0f, static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
    }
    // t is not clamped: 0 gives x, 1 gives y, and values outside that range extrapolate.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
