#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The values of a pattern's placeholders: {"level", "12"} fills "{level}".
using TextArguments = std::vector<std::pair<std::string, std::string>>;

// A text with named placeholders, "Level {level}": each language orders the words around them its way.
// A name is letters only; a brace that does not open or close a placeholder is a fault.
class TextPattern {
public:
    // The placeholder names of `pattern`, or false with the reason in `error`.
    static bool Placeholders(std::string_view pattern, std::set<std::string>& names, std::string& error);
    // `pattern` with each placeholder replaced by its argument; one without an argument stays as written.
    static std::string Fill(std::string_view pattern, const TextArguments& arguments);
};

}  // namespace engine
