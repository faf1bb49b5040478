#pragma once

#include <cstdint>
#include <vector>

#include "tools/icongen/Shape.h"

namespace icongen {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

// Colour from 0xRRGGBB and an opacity.
Color Hex(std::uint32_t rgb, float alpha = 1);

// A square RGBA image that shapes are painted onto, one over the other, in icon units (-1..1 across
// whatever its size in pixels). Edges are anti-aliased from the signed distance: a pixel is covered by
// how far its centre lies inside the edge, within one pixel.
class IconCanvas {
public:
    static constexpr int kSize = 128;

    explicit IconCanvas(int size = kSize);
    int size() const { return _size; }

    void Paint(const Shape& shape, Color color);
    // A soft blurred copy of the shape, for drop shadows and glows; `softness` in icon units.
    void PaintSoft(const Shape& shape, Color color, float softness);

    // Straight-alpha RGBA rows, top row first. Fully transparent pixels keep a white colour so that
    // filtering at the edges never darkens a tinted icon.
    std::vector<std::uint8_t> Rgba() const;
    std::vector<std::uint8_t> EncodePng() const;

private:
    void Composite(const Shape& shape, Color color, float rampWidth);
    // One pixel in icon units.
    float PixelSize() const { return 2.0f / static_cast<float>(_size); }

    int _size;
    std::vector<Color> _pixels;  // premultiplied, top row first
};

}  // namespace icongen
