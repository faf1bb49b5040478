/*
 * Draws glyphs on first request, packs them into a fixed square byte texture and remembers their
 * places by face, size and code point. Get looks in the map first and asks Reserve for a slot only
 * on a miss. When no slot is left, a flag refuses new glyphs while cached ones are still served,
 * and the next BeginFrame empties the atlas. Places handed out before that no longer hold
 * afterwards.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/Font.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps neighbours out of bilinear samples

// Code point in the low 32 bits, size from bit 32, face from bit 48: keys stay distinct only while
// pixelSize is between 0 and 65535.
std::uint64_t Key(int face, char32_t codepoint, int pixelSize) {
    return (static_cast<std::uint64_t>(face) << 48) | (static_cast<std::uint64_t>(pixelSize) << 32) |
           codepoint;
}
}  // namespace

GlyphAtlas::GlyphAtlas() {
    Reset();
}

void GlyphAtlas::Reset() {
    _glyphs.clear();
    _atlas.width = kSize;
    _atlas.height = kSize;
    _atlas.pixels.assign(static_cast<std::size_t>(kSize) * kSize, 0);
    ++_atlas.version;
    _shelfX = _shelfY = _shelfHeight = 0;
    _overflowed = false;
}

void GlyphAtlas::BeginFrame() {
    if (_overflowed) Reset();
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize) return false;
    // A shelf that is too short is left for a new one below it: at x 1000 a width of 30 needs 1031
    // of 1024 pixels.
    if (_shelfX + width + kPadding > kSize) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height + kPadding > kSize) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + kPadding;
    _shelfHeight = std::max(_shelfHeight, height + kPadding);
    return true;
}

const AtlasGlyph* GlyphAtlas::Get(const Font& font, int face, char32_t codepoint, int pixelSize) {
    const std::uint64_t key = Key(face, codepoint, pixelSize);
    if (const auto it = _glyphs.find(key); it != _glyphs.end()) return &it->second;
    if (_overflowed) return nullptr;
    const GlyphBitmap bitmap = font.Rasterize(codepoint, pixelSize);
    AtlasGlyph glyph{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top, pixelSize};
    // An empty bitmap takes no room but is still stored below, so it is rasterized once.
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!Reserve(bitmap.width, bitmap.height, glyph.x, glyph.y)) {
            _overflowed = true;
            return nullptr;
        }
        for (int row = 0; row < bitmap.height; ++row) {
            std::memcpy(
                &_atlas.pixels[static_cast<std::size_t>(glyph.y + row) * kSize +
                               static_cast<std::size_t>(glyph.x)],
                &bitmap.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width)],
                static_cast<std::size_t>(bitmap.width));
        }
        ++_atlas.version;
    }
    // The pointer survives later insertions, since unordered_map never moves its elements; Reset
    // ends it.
    return &_glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
