#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"

namespace engine {

// A read-back frame: RGBA bytes, bottom row first, so At(x, y) takes screen pixels as the UI and the
// camera count them (origin bottom-left).
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        const auto channel = [&](std::size_t c) { return static_cast<float>(rgba[i + c]) / 255.0f; };
        return {channel(0), channel(1), channel(2), channel(3)};
    }
};

}  // namespace engine
