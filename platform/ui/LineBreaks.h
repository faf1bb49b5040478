#pragma once

namespace engine {

// Where a line may break without a space: between the characters of Japanese and Chinese text, which
// has no spaces between words, but never before closing punctuation, a small kana or the long-vowel mark
// ("！", "、", "ょ", "ー" never start a line) and never after opening punctuation ("「" never ends one).
// Korean, like the Latin scripts, breaks at its spaces.
bool MayBreakBetween(char32_t before, char32_t after);
// Punctuation or a mark that may not start a line.
bool MayNotStartLine(char32_t c);

}  // namespace engine
