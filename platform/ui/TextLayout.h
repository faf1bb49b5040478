#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiRect.h"

namespace engine {

class FontService;

// Where a label's block of lines sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

struct TextStyle {
    float fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Off: lines break only at "\n" and run past the rectangle's sides.
    bool wrap = true;
    float lineSpacing = 1;
    bool operator==(const TextStyle&) const = default;
};

// One visible glyph, with its pen position on the baseline in the label's local units.
struct PlacedGlyph {
    char32_t codepoint = 0;
    bool bold = false;
    float size = 0;
    std::optional<Color> color;  // from mark-up; otherwise the label's colour
    float x = 0;
    float baseline = 0;
};

struct TextLine {
    float width = 0;
    float height = 0;
};

// Lines of text broken to fit a rectangle's width (at spaces, or inside a word longer than the width),
// aligned in the rectangle. Lines never get cut off at the rectangle's top or bottom.
class TextLayout {
public:
    static TextLayout Build(const std::vector<TextRun>& runs, const TextStyle& style, const UiRect& rect,
                            const FontService& fonts);

    const std::vector<PlacedGlyph>& glyphs() const { return _glyphs; }
    const std::vector<TextLine>& lines() const { return _lines; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    float height() const;

private:
    std::vector<PlacedGlyph> _glyphs;
    std::vector<TextLine> _lines;
};

}  // namespace engine
