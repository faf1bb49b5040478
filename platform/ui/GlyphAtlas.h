#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/ui/UiDrawList.h"

namespace engine {

class Font;

// Where one drawn glyph sits in the atlas, in pixels, with its placement relative to the pen.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
    int pixelSize = 0;
};

// The glyphs drawn so far, packed on shelves into one single-channel texture of a fixed size (so the
// uvs handed out stay right for the whole frame).
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    GlyphAtlas();
    const UiFontAtlas& atlas() const { return _atlas; }
    // The glyph of face `face` at `pixelSize`, drawn on first use; nullptr when the atlas has no room left
    // this frame.
    const AtlasGlyph* Get(const Font& font, int face, char32_t codepoint, int pixelSize);
    // A frame begins: an atlas that overflowed starts over, so text of many sizes cannot grow it forever.
    void BeginFrame();

private:
    bool Reserve(int width, int height, int& x, int& y);
    void Reset();

    UiFontAtlas _atlas;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    bool _overflowed = false;
};

}  // namespace engine
