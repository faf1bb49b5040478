#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A language tag in the form the game's files are named: "pt_BR.UTF-8" and "pt-br" are "pt-BR", "C" and
// "POSIX" are nothing.
std::string NormalizeLanguageTag(std::string_view tag);

// The first of `wanted` (the player's languages, most wanted first, as the browser or the system lists
// them) that `available` has: the exact tag first, then its language alone ("de-AT" is "de"), then a
// region of it ("pt-PT" is "pt-BR"); Chinese in traditional script is not taken for simplified. Empty
// when none matches.
std::string MatchLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& available);

}  // namespace engine
