/*
 * Finds and fills "{name}" placeholders in a text. Placeholders is the strict check and stops at
 * the first stray brace, while Fill is lenient and copies what it cannot replace; both find names
 * through PlaceholderEnd, so they agree on what a placeholder is.
 */
#include "platform/ui/TextPattern.h"

#include <algorithm>

namespace engine {
namespace {

// ASCII letters only: a digit or underscore ends the name, so "{level2}" is no placeholder.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The end of the placeholder opening at `open`, or npos when it is not one.
std::size_t PlaceholderEnd(std::string_view text, std::size_t open) {
    std::size_t i = open + 1;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    // The first test turns down "{}", which has no name. For "{level}" opened at 0 the result is
    // 6, the index of the closing brace.
    return i > open + 1 && i < text.size() && text[i] == '}' ? i : std::string_view::npos;
}

}  // namespace

bool TextPattern::Placeholders(std::string_view pattern, std::set<std::string>& names, std::string& error) {
    names.clear();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '}') {
            error = "a '}' closes no placeholder";
            return false;
        }
        if (pattern[i] != '{') continue;
        const std::size_t end = PlaceholderEnd(pattern, i);
        if (end == std::string_view::npos) {
            error = "a '{' opens no placeholder (a placeholder is a name of letters in braces, as {level})";
            return false;
        }
        names.emplace(pattern.substr(i + 1, end - i - 1));
        // Skips to the closing brace, so the '}' test above meets only unpaired ones.
        i = end;
    }
    return true;
}

std::string TextPattern::Fill(std::string_view pattern, const TextArguments& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t end = pattern[i] == '{' ? PlaceholderEnd(pattern, i) : std::string_view::npos;
        const std::string_view name =
            end == std::string_view::npos ? std::string_view() : pattern.substr(i + 1, end - i - 1);
        const auto argument = std::find_if(arguments.begin(), arguments.end(),
                                           [&](const auto& a) { return !name.empty() && a.first == name; });
        if (argument == arguments.end()) {
            out += pattern[i];
            continue;
        }
        // The value is appended without being scanned, so braces inside an argument are shown as
        // they are.
        out += argument->second;
        i = end;
    }
    return out;
}

}  // namespace engine
