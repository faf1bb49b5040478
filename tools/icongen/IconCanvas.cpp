/*
 * Rasterises shapes onto a square of premultiplied float colours and turns the result into PNG
 * bytes. Paint and PaintSoft differ only in the width of the edge ramp they hand to Composite,
 * which lays each shape over what is already there, so call order is stacking order. Rgba undoes
 * the premultiplication, and EncodePng compresses its bytes.
 */
#include "tools/icongen/IconCanvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace icongen {

namespace {

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Color Hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

IconCanvas::IconCanvas(int size) : _size(size), _pixels(static_cast<std::size_t>(size) * size, Color{0, 0, 0, 0}) {}

void IconCanvas::Paint(const Shape& shape, Color color) {
    Composite(shape, color, PixelSize());
}

void IconCanvas::PaintSoft(const Shape& shape, Color color, float softness) {
    Composite(shape, color, std::max(softness, PixelSize()));
}

void IconCanvas::Composite(const Shape& shape, Color color, float rampWidth) {
    const float pixel = PixelSize();
    for (int row = 0; row < _size; ++row) {
        for (int column = 0; column < _size; ++column) {
            // Samples the pixel's centre; row 0 is the top, so y falls as the row grows. At 128
            // pixels the first centre is about (-0.992, 0.992).
            const Vec2 p = {-1.0f + (static_cast<float>(column) + 0.5f) * pixel,
                            1.0f - (static_cast<float>(row) + 0.5f) * pixel};
            // The ramp is centred on the edge: distance 0 gives 0.5, half a ramp inside gives 1
            // and half a ramp outside gives 0.
            const float coverage = std::clamp(0.5f - shape(p) / rampWidth, 0.0f, 1.0f);
            if (coverage <= 0) {
                continue;
            }
            const float a = color.a * coverage;
            Color& out = _pixels[static_cast<std::size_t>(row) * _size + column];
            out = {color.r * a + out.r * (1 - a), color.g * a + out.g * (1 - a), color.b * a + out.b * (1 - a),
                   a + out.a * (1 - a)};
        }
    }
}

std::vector<std::uint8_t> IconCanvas::Rgba() const {
    std::vector<std::uint8_t> out;
    out.reserve(_pixels.size() * 4);
    for (const Color& pixel : _pixels) {
        // Testing the rounded byte also keeps a zero alpha out of the divisions below.
        if (ToByte(pixel.a) == 0) {
            out.insert(out.end(), {255, 255, 255, 0});
            continue;
        }
        out.insert(out.end(), {ToByte(pixel.r / pixel.a), ToByte(pixel.g / pixel.a),
                               ToByte(pixel.b / pixel.a), ToByte(pixel.a)});
    }
    return out;
}

std::vector<std::uint8_t> IconCanvas::EncodePng() const {
    const std::vector<std::uint8_t> rgba = Rgba();
    std::vector<std::uint8_t> png;
    // If the encoding fails, nothing is appended and the caller gets an empty vector.
    stbi_write_png_to_func(AppendBytes, &png, _size, _size, 4, rgba.data(), _size * 4);
    return png;
}

}  // namespace icongen
