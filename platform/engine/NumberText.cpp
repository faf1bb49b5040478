/*
 * Reads floating-point text with std::from_chars where the library has it. Otherwise NumberEnd
 * cuts out the characters that may form a number, and Read passes that copy to strtod or strtof
 * and turns the outcome into a from_chars result.
 */
#include "platform/engine/NumberText.h"

#if !(__cpp_lib_to_chars >= 201611L)
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace engine {

#if __cpp_lib_to_chars >= 201611L

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

#else

namespace {

// The longest prefix that can be a decimal number, "inf" or "nan": strtod alone would also take blanks,
// a '+' and hex digits after "0x".
const char* NumberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    // Matches without regard to case, since | 0x20 lowers ASCII letters, and returns where the
    // match stopped.
    const auto letters = [&](const char* word) {
        const char* q = p;
        for (; *word && q < last && (*q | 0x20) == *word; ++q, ++word) {}
        return q;
    };
    // "infinity" goes before "inf", which would otherwise match first and leave "inity" unread.
    for (const char* word : {"infinity", "inf", "nan"}) {
        if (const char* end = letters(word); end - p == static_cast<std::ptrdiff_t>(std::char_traits<char>::length(word)))
            return end;
    }
    for (; p < last; ++p) {
        const char c = *p;
        // A sign counts only right after an exponent letter: "1e+5" is taken whole, "1+5" stops
        // after the 1.
        const bool sign = (c == '-' || c == '+') && p > first && (p[-1] == 'e' || p[-1] == 'E');
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || sign)) break;
    }
    return p;
}

template <class T, class Parse>
std::from_chars_result Read(const char* first, const char* last, T& value, Parse parse) {
    // The copy gives strtod the terminating zero that the range [first, last) need not have.
    const std::string text(first, NumberEnd(first, last));
    if (text.empty() || text == "-") return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const T read = parse(text.c_str(), &end);
    // Text such as "." or "e5" passes the character filter yet holds no number.
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // The parser may stop before the copy ends: "1.2.3" reads as 1.2 and ptr is left at the second
    // dot.
    const char* ptr = first + (end - text.c_str());
    // Like from_chars, a value out of range leaves the output alone.
    if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
    value = read;
    return {ptr, std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    // strtof applies float's own range, so "1e39" is out of range here though a double holds it.
    return Read(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

#endif

}  // namespace engine
