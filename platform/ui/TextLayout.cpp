/*
 * Breaks styled text into lines and places its visible glyphs in a rectangle. Build flattens the
 * runs into one list of characters, cuts it into paragraphs at "\n", lets BreakParagraph turn each
 * into index ranges, then measures the ranges and walks them again to set pen positions. Breaking,
 * measuring and placing share the advances and kerning of Measure, so a line is drawn as wide as
 * it was measured; a change to one pass must reach the others.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Font.h"
#include "platform/ui/FontService.h"
#include "platform/ui/LineBreaks.h"

namespace engine {
namespace {

struct StyledChar {
    char32_t codepoint;
    float size;
    bool bold;
    std::optional<Color> color;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Breaks one paragraph (no "\n" inside) into lines and measures them.
class Measure {
public:
    explicit Measure(const FontService& fonts) : _fonts(fonts) {}

    float Advance(const StyledChar& c) const {
        // A tab is as wide as one space; there are no tab stops.
        const char32_t shown = c.codepoint == U'\t' ? U' ' : c.codepoint;
        const Font* font = _fonts.FaceFor(shown, c.bold).font;
        return font ? font->Advance(shown) * c.size : 0.0f;
    }
    // Kerning applies between neighbours of one face and size.
    float Kerning(const StyledChar& a, const StyledChar& b) const {
        if (a.bold != b.bold || a.size != b.size) return 0;
        const FontFace face = _fonts.FaceFor(a.codepoint, a.bold);
        // Glyph pairs from different faces have no common kerning table, so they get none.
        if (!face.font || face.id != _fonts.FaceFor(b.codepoint, b.bold).id) return 0;
        return face.font->Kerning(a.codepoint, b.codepoint) * a.size;
    }
    float LineHeight(const StyledChar& c) const {
        const Font* font = _fonts.FaceFor(c.codepoint, c.bold).font;
        return font ? font->lineHeight() * c.size : c.size;
    }
    float Ascent(const StyledChar& c) const {
        const Font* font = _fonts.FaceFor(c.codepoint, c.bold).font;
        return font ? font->ascent() * c.size : c.size;
    }

private:
    const FontService& _fonts;
};

struct LineRange {
    std::size_t begin, end;
};

std::vector<LineRange> BreakParagraph(const std::vector<StyledChar>& chars, std::size_t begin,
                                      std::size_t end, bool wrap, float maxWidth, const Measure& measure) {
    std::vector<LineRange> lines;
    std::size_t start = begin;
    // An empty paragraph still yields one empty range, which keeps blank lines in the text.
    if (start == end) lines.push_back({start, end});
    while (start < end) {
        float x = 0;
        // The last place the line may end before the edge: a space (which the break takes), or a place
        // between two characters of Japanese or Chinese.
        std::size_t lastSpace = end, lastBetween = end;
        std::size_t j = start;
        for (; j < end; ++j) {
            const float step =
                measure.Advance(chars[j]) + (j > start ? measure.Kerning(chars[j - 1], chars[j]) : 0.0f);
            // Spaces may hang past the edge; a visible character that does not fit starts a new line.
            if (wrap && j > start && !IsSpace(chars[j].codepoint) && x + step > maxWidth + 1e-3f) break;
            // The loop stops before it reaches this test for the character that overflows, so that
            // place is tested once more after the loop.
            if (j > start && MayBreakBetween(chars[j - 1].codepoint, chars[j].codepoint)) lastBetween = j;
            x += step;
            if (IsSpace(chars[j].codepoint)) lastSpace = j;
        }
        if (j == end) {
            lines.push_back({start, end});
            break;
        }
        if (MayBreakBetween(chars[j - 1].codepoint, chars[j].codepoint)) lastBetween = j;
        // The later of the two places wins, which fills the line best. A space at the very start
        // does not count, since breaking there would give an empty line.
        const bool spaceLast = lastSpace != end && lastSpace > start && (lastBetween == end || lastSpace >= lastBetween);
        if (spaceLast) {
            lines.push_back({start, lastSpace});
            // The space belongs to neither line. With advances of 1, no kerning and a width of 5,
            // "aaa bbb" overflows at index 5 with its space at 3, giving the ranges 0 to 3 and 4
            // to 7.
            start = lastSpace + 1;
        } else if (lastBetween != end) {
            lines.push_back({start, lastBetween});
            start = lastBetween;
        } else {
            // A word longer than the line breaks where it overflows, keeping a closing mark with what it closes.
            if (j > start + 1 && MayNotStartLine(chars[j].codepoint)) --j;
            // j is past start here, as the overflow test needs j > start and the step back needs
            // two characters, so each round takes at least one character and the loop ends even at
            // zero width.
            lines.push_back({start, j});
            start = j;
        }
    }
    return lines;
}

}  // namespace

float TextLayout::height() const {
    float total = 0;
    for (const TextLine& line : _lines) total += line.height;
    return total;
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextStyle& style, const UiRect& rect,
                             const FontService& fonts) {
    std::vector<StyledChar> chars;
    for (const TextRun& run : runs) {
        for (char32_t c : run.text) {
            // Dropping "\r" makes "\r\n" count as a single line break.
            if (c == U'\r') continue;
            // A run's size replaces the style's, but bold only adds up: a run cannot make a bold
            // label plain.
            chars.push_back({c, run.size.value_or(style.fontSize), run.bold || style.bold, run.color});
        }
    }
    TextLayout layout;
    if (chars.empty()) return layout;

    const Measure measure(fonts);
    std::vector<LineRange> ranges;
    std::size_t paragraph = 0;
    // The extra step at i == size closes the last paragraph. Text that ends in "\n" thus gets an
    // empty last line: "a\n" gives the ranges 0 to 1 and 2 to 2.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i == chars.size() || chars[i].codepoint == U'\n') {
            const auto broken = BreakParagraph(chars, paragraph, i, style.wrap, rect.width, measure);
            ranges.insert(ranges.end(), broken.begin(), broken.end());
            paragraph = i + 1;
        }
    }

    // Measure every line first: the block's height decides where the first baseline goes.
    const StyledChar plain{U' ', style.fontSize, style.bold, std::nullopt};
    struct Measured {
        float width, ascent, height;
    };
    std::vector<Measured> measured;
    for (const LineRange& r : ranges) {
        float x = 0, width = 0, ascent = 0, height = 0;
        for (std::size_t j = r.begin; j < r.end; ++j) {
            x += measure.Advance(chars[j]) + (j > r.begin ? measure.Kerning(chars[j - 1], chars[j]) : 0.0f);
            // Width stops at the last visible character, so trailing spaces do not shift centred
            // or right-aligned lines.
            if (!IsSpace(chars[j].codepoint)) width = x;
            ascent = std::max(ascent, measure.Ascent(chars[j]));
            height = std::max(height, measure.LineHeight(chars[j]));
        }
        // An empty line has no characters to measure and takes its height from a space in the
        // label's own style.
        if (r.begin == r.end) {
            ascent = measure.Ascent(plain);
            height = measure.LineHeight(plain);
        }
        // Spacing scales the height but not the ascent, so the extra room falls below each line's
        // text.
        measured.push_back({width, ascent, height * style.lineSpacing});
        layout._lines.push_back({width, height * style.lineSpacing});
    }

    const int anchor = static_cast<int>(style.alignment);
    // This relies on TextAnchor's numbering, three columns to a row: MiddleRight is 5, so column 2
    // and row 1.
    const int column = anchor % 3, row = anchor / 3;
    const float total = layout.height();
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + total * 0.5f : rect.y + total;
    for (std::size_t l = 0; l < ranges.size(); ++l) {
        const float width = measured[l].width;
        const float left = column == 0   ? rect.x
                           : column == 1 ? rect.x + (rect.width - width) * 0.5f
                                         : rect.xMax() - width;
        const float baseline = top - measured[l].ascent;
        float x = left;
        for (std::size_t j = ranges[l].begin; j < ranges[l].end; ++j) {
            if (j > ranges[l].begin) x += measure.Kerning(chars[j - 1], chars[j]);
            const StyledChar& c = chars[j];
            // Spaces and tabs move the pen but leave no glyph.
            if (!IsSpace(c.codepoint))
                layout._glyphs.push_back({c.codepoint, c.bold, c.size, c.color, x, baseline});
            x += measure.Advance(c);
        }
        top -= measured[l].height;
    }
    return layout;
}

}  // namespace engine
