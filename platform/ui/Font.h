#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A glyph drawn at one pixel size: single-channel coverage, rows from the top. `left` and `top` place the
// bitmap's top-left corner relative to the pen on the baseline (x right, y up).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
};

// One TrueType face. Metrics are per unit of font size (the em), so layout works in any unit.
class Font {
public:
    // The face in `path`, or nullptr with the reason in `error`.
    static std::unique_ptr<Font> Load(const std::filesystem::path& path, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float ascent() const { return _ascent; }
    float descent() const { return _descent; }  // negative: below the baseline
    float lineHeight() const { return _ascent - _descent + _lineGap; }
    // The face has a glyph of its own for the character (not the missing-glyph box).
    bool Has(char32_t codepoint) const;
    float Advance(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;
    GlyphBitmap Rasterize(char32_t codepoint, int pixelSize) const;

private:
    struct Face;
    struct Glyph {
        int index = 0;
        float advance = 0;
    };
    Font();
    const Glyph& Lookup(char32_t codepoint) const;

    std::vector<unsigned char> _data;
    std::unique_ptr<Face> _face;
    float _emScale = 0;
    float _ascent = 0, _descent = 0, _lineGap = 0;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
