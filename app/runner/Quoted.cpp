#include "app/runner/Quoted.h"

#include <cstdio>

namespace runner {
namespace {

// Control characters as \xNN; with `marks`, quotes and backslashes behind a backslash too.
std::string Escaped(std::string_view text, bool marks) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (marks && (c == '"' || c == '\\')) out += '\\';
        if (byte < 0x20 || byte == 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string Quoted(std::string_view text) { return '"' + Escaped(text, true) + '"'; }

std::string WithControlsEscaped(std::string_view text) { return Escaped(text, false); }

}  // namespace runner
