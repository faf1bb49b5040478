/*
 * Decides from two neighbouring code points whether a line may break between them: ranges find the
 * scripts written without spaces, and two punctuation lists then forbid some of those breaks.
 */
#include "platform/ui/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kClosing =
    U"、。，．・：；？！ー）」』】〕〉》〙〗｝］〟｠…‥〜゛゜ゝゞヽヾ々〻"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"!),.:;?]}%";
constexpr std::u32string_view kOpening = U"（「『【〔〈《〘〖｛［〝｟([{";

// Han ideographs, kana and the CJK punctuation and full-width forms: text with no spaces between words.
bool BreaksBetweenCharacters(char32_t c) {
    // Hangul syllables fall in none of these ranges, which leaves Korean to break at spaces.
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

bool MayNotStartLine(char32_t c) {
    return kClosing.find(c) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // One such neighbour is enough: a Latin letter beside a kanji may be split from it, two Latin
    // letters may not.
    if (!BreaksBetweenCharacters(before) && !BreaksBetweenCharacters(after)) return false;
    return !MayNotStartLine(after) && kOpening.find(before) == std::u32string_view::npos;
}

}  // namespace engine
