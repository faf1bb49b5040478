/*
 * Reads a TrueType face through stb_truetype and answers metric and bitmap requests for single
 * characters. Load fills the file bytes, the stb info and the em scale before handing out the
 * font; the rest relies on all three. Lookup caches glyph index and advance per character, and the
 * other queries start from it.
 */
#include "platform/ui/Font.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace engine {

// Defined here so that the stb types stay out of the header; the destructor is defaulted below it
// because unique_ptr needs the complete type to delete it.
struct Font::Face {
    stbtt_fontinfo info{};
};

Font::Font() : _face(std::make_unique<Face>()) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    // stb_truetype keeps a pointer into these bytes and does not copy them, so _data must stay
    // unchanged for as long as the face is used.
    font->_data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(font->_data.data(), 0);
    if (font->_data.empty() || offset < 0 ||
        !stbtt_InitFont(&font->_face->info, font->_data.data(), offset)) {
        error = path.string() + " is not a TrueType font";
        return nullptr;
    }
    // Scales font units to an em of 1: in a face with 2048 units per em, an advance of 1024
    // becomes 0.5.
    font->_emScale = stbtt_ScaleForMappingEmToPixels(&font->_face->info, 1.0f);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font->_face->info, &ascent, &descent, &lineGap);
    font->_ascent = static_cast<float>(ascent) * font->_emScale;
    font->_descent = static_cast<float>(descent) * font->_emScale;
    font->_lineGap = static_cast<float>(lineGap) * font->_emScale;
    return font;
}

// Characters without a glyph are cached too, with index 0. The returned reference survives later
// insertions, as unordered_map does not move its elements.
const Font::Glyph& Font::Lookup(char32_t codepoint) const {
    const auto it = _glyphs.find(codepoint);
    if (it != _glyphs.end()) return it->second;
    Glyph glyph;
    glyph.index = stbtt_FindGlyphIndex(&_face->info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&_face->info, glyph.index, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * _emScale;
    return _glyphs.emplace(codepoint, glyph).first->second;
}

bool Font::Has(char32_t codepoint) const {
    // Glyph 0 is the missing-glyph box in TrueType.
    return Lookup(codepoint).index != 0;
}

float Font::Advance(char32_t codepoint) const {
    return Lookup(codepoint).advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const int kern = stbtt_GetGlyphKernAdvance(&_face->info, Lookup(left).index, Lookup(right).index);
    return static_cast<float>(kern) * _emScale;
}

GlyphBitmap Font::Rasterize(char32_t codepoint, int pixelSize) const {
    GlyphBitmap out;
    const int index = Lookup(codepoint).index;
    const float scale = _emScale * static_cast<float>(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&_face->info, index, scale, scale, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    // The box has y pointing down from the baseline, while top counts upwards: y0 = -12 and y1 = 3
    // give a height of 15 and a top of 12.
    out.left = x0;
    out.top = -y0;
    // A blank such as a space has an empty box, so it comes back with no pixels.
    if (out.width <= 0 || out.height <= 0) return GlyphBitmap{0, 0, x0, -y0, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    stbtt_MakeGlyphBitmap(&_face->info, out.pixels.data(), out.width, out.height, out.width, scale, scale,
                          index);
    return out;
}

}  // namespace engine
