#pragma once

#include <string>
#include <vector>

namespace engine {

// The languages the player's system asks for, most wanted first, as tags ("ja-JP", "de_DE.UTF-8"): SDL's
// preferred locales on the desktop, or LC_ALL and LANG when it has none; navigator.languages in the page.
std::vector<std::string> SystemLanguages();

}  // namespace engine
