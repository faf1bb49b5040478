/*
 * Turns typed text into a float in two stages. The first walks the trimmed text once, checks its
 * shape against the locale's separators and builds a plain copy with '.' as the decimal mark; the
 * second converts that copy through a double and narrows it.
 */
#include "game/diagnostics/LocaleNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/NumberText.h"

namespace game {
namespace {
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::optional<float> ParseLocaleNumber(std::string_view text, const std::locale& locale) {
    const auto& punctuation = std::use_facet<std::numpunct<char>>(locale);
    const char decimalSeparator = punctuation.decimal_point();
    const char groupSeparator = punctuation.thousands_sep();

    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && IsBlank(text[i])) ++i;
    while (end > i && IsBlank(text[end - 1])) --end;

    // Rebuilt in the one format from_chars reads, whatever the locale.
    std::string plain;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        // A plus sign is dropped because from_chars accepts only a minus in front.
        if (text[i] == '-') plain += '-';
        ++i;
    }
    int digits = 0;
    // Group separators are skipped after the first digit without checking their spacing: with ','
    // as separator, both "1,234" and "12,34" become "1234".
    for (; i < end; ++i) {
        if (IsDigit(text[i])) {
            plain += text[i];
            ++digits;
        } else if (text[i] == groupSeparator && digits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < end && text[i] == decimalSeparator) {
        plain += '.';
        for (++i; i < end && IsDigit(text[i]); ++i) {
            plain += text[i];
            ++digits;
        }
    }
    // Digits on either side of the separator count, so ".5" and "5." go on while "-" and "." are
    // refused.
    if (digits == 0) return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        int exponentDigits = 0;
        for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits) plain += text[i];
        if (exponentDigits == 0) return std::nullopt;
    }
    // Whatever the steps above did not consume, such as a unit or a second decimal separator,
    // makes the whole text invalid.
    if (i != end) return std::nullopt;

    double value = 0;
    const auto [last, error] = engine::FromChars(plain.data(), plain.data() + plain.size(), value);
    // Beyond even a double's range is refused; beyond a float's reads as infinity.
    if (error != std::errc{} || last != plain.data() + plain.size()) return std::nullopt;
    // Checked before the cast, since converting a double outside float's range is undefined; 1e39
    // takes this branch.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

}  // namespace game
