#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace engine {

// What the canvas hands the renderer each frame, back to front. Coordinates are screen pixels with the
// origin bottom-left, as everywhere in the UI.
enum class UiFill { None, Horizontal, Vertical, Radial360 };

struct UiQuad {
    float x = 0, y = 0, width = 0, height = 0;  // the rect, before rotation
    float rotationDegrees = 0;                  // about the rect's pivot
    float pivotX = 0.5f, pivotY = 0.5f;         // 0..1 inside the rect
    Color color = Color::white();
    float cornerRadius = 0;  // pixels; rounded panels and buttons
    UiFill fill = UiFill::None;
    float fillAmount = 1;  // 0..1, from the left / bottom / top clockwise
    std::string sprite;    // image file under the data folder; empty = plain colour
    // Set for text: the quad samples the font atlas (single channel coverage) at these uvs; (u0, v0) is
    // the glyph's top-left texel corner, (u1, v1) its bottom-right, v counting atlas rows from the top.
    bool glyph = false;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The single-channel font atlas that glyph quads sample, rows from the top; `version` changes when pixels
// change. Its size stays fixed, so uvs handed out in a frame stay right.
struct UiFontAtlas {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;
};

struct UiDrawList {
    std::vector<UiQuad> quads;
    const UiFontAtlas* atlas = nullptr;
    void Clear() { quads.clear(); }
};

}  // namespace engine

namespace engine {

// This frame's canvas, back to front; implemented by the canvas (platform/ui), drawn by the renderer.
const UiDrawList& BuildUiDrawList();

}  // namespace engine
