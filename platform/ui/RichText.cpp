/*
 * Turns mark-up into runs of equally styled text in a single pass over decoded code points. The
 * parser tries each '<' as the start of a tag; Apply either changes the current style and swallows
 * the tag, or refuses it so that it is shown as text. Colours and sizes sit on stacks and bold and
 * italic are depth counters, so nested tags fall back to the enclosing style. Append compares the
 * current style with the last run's to decide whether a new run starts.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/engine/NumberText.h"
#include "platform/ui/Utf8Text.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    // Red in the top byte, alpha in the lowest, the same layout that the hex forms are brought to.
    std::uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},
};

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The parse must reach the end, so "12G" fails; so do an empty string and a value beyond 32
    // bits.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = engine::FromChars(value.data(), value.data() + value.size(), size);
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
    return size;
}

std::string_view Unquote(std::string_view v) {
    // The length test keeps a lone quote mark from being taken as both its own opening and closing
    // one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Tags are ASCII; a tag with anything else in it is not one.
std::optional<std::string> AsciiTag(const std::u32string& text, std::size_t open, std::size_t close) {
    std::string tag;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (text[i] >= 0x80) return std::nullopt;
        tag.push_back(static_cast<char>(text[i]));
    }
    return tag;
}

class Parser {
public:
    // Runs are moved out at the end and unclosed tags stay on the stacks, so one Parser serves one
    // text.
    std::vector<TextRun> Parse(const std::u32string& text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == U'<') {
                const std::size_t close = text.find(U'>', i + 1);
                if (close != std::u32string::npos) {
                    const auto tag = AsciiTag(text, i, close);
                    if (tag && Apply(*tag)) {
                        i = close + 1;
                        continue;
                    }
                }
            }
            // After a refused tag only the '<' is taken as text and the scan goes on right behind
            // it. In "1 < 2 <b>x" the first '<' pairs with the '>' of the bold tag and fails, yet
            // "<b>" is still found later.
            Append(text[i]);
            ++i;
        }
        return std::move(_runs);
    }

private:
    // True means the tag is consumed; false makes the caller show it, which covers unknown tags,
    // bad values and closing tags with nothing open.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) {
            const auto c = ParseMarkupColor(Unquote(tag.substr(6)));
            if (!c) return false;
            _colors.push_back(*c);
            return true;
        }
        if (tag.starts_with("size=")) {
            const auto s = ParseSize(Unquote(tag.substr(5)));
            if (!s) return false;
            _sizes.push_back(*s);
            return true;
        }
        // Closing tags are matched by kind only, so color and b may overlap without being properly
        // nested.
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_sizes);
        if (tag == "b") return Open(_bold);
        if (tag == "/b") return Close(_bold);
        // No italic face is shipped; the tags are taken so they do not show.
        if (tag == "i") return Open(_italic);
        if (tag == "/i") return Close(_italic);
        return false;
    }

    static bool Open(int& depth) {
        // A count rather than a flag: in "<b><b>x</b>y</b>" the y is still bold.
        ++depth;
        return true;
    }
    static bool Close(int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    void Append(char32_t c) {
        TextRun style;
        // The innermost open tag is at the back; with none open the field stays unset.
        if (!_colors.empty()) style.color = _colors.back();
        if (!_sizes.empty()) style.size = _sizes.back();
        style.bold = _bold > 0;
        // Italic is not compared, so "a<i>b</i>" stays one run, and a tag pair with no text
        // between makes no run.
        if (_runs.empty() || _runs.back().color != style.color || _runs.back().size != style.size ||
            _runs.back().bold != style.bold) {
            _runs.push_back(std::move(style));
        }
        _runs.back().text.push_back(c);
    }

    std::vector<TextRun> _runs;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    int _bold = 0;
    int _italic = 0;
};

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view value) {
    if (value.starts_with('#')) {
        const std::string_view digits = value.substr(1);
        const auto hex = ParseHex(digits);
        if (!hex) return std::nullopt;
        // The number of digits picks the form, since the parsed value has lost its leading zeros.
        switch (digits.size()) {
            case 3:
            case 4: {
                // Each short digit stands for a doubled one: #F80 is #FF8800.
                std::uint32_t rgba = 0;
                const int count = static_cast<int>(digits.size());
                for (int d = 0; d < count; ++d) {
                    // Takes the digits from the left: for F80 the shifts are 8, 4 and 0, giving
                    // FF, 88 and 00.
                    const std::uint32_t nibble = (*hex >> (4 * (count - 1 - d))) & 0xF;
                    rgba = (rgba << 8) | (nibble * 0x11);
                }
                // Three digits carry no alpha, so 0xFF8800 becomes the opaque 0xFF8800FF; with
                // four, the last digit already fills the alpha byte.
                return Color::FromRgba8(count == 3 ? (rgba << 8) | 0xFF : rgba);
            }
            case 6:
                return Color::FromRgba8((*hex << 8) | 0xFF);
            case 8:
                return Color::FromRgba8(*hex);
            default:
                return std::nullopt;
        }
    }
    // The table is in lower case, so this lets "Red" and "RED" match too.
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& named : kNamedColors) {
        if (named.name == lower) return Color::FromRgba8(named.rgba);
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    return Parser().Parse(DecodeUtf8(text));
}

}  // namespace engine
