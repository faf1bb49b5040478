#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace engine {

// A stretch of text in one style; unset fields take the label's own colour and size.
struct TextRun {
    std::u32string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Splits mark-up into runs: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, <size=N>, <b>, <i> and
// their closing tags, nested. Anything that is not a well-formed tag, or closes nothing, shows as written.
std::vector<TextRun> ParseRichText(std::string_view text);

// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name ("red", "yellow", ...).
std::optional<Color> ParseMarkupColor(std::string_view value);

}  // namespace engine
