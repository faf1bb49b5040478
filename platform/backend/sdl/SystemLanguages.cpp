/*
 * Lists the user's languages as SDL reports them, and falls back to the environment's locale
 * variables when SDL has none.
 */
#include "platform/backend/SystemLanguages.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::vector<std::string> SystemLanguages() {
    std::vector<std::string> languages;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The array ends with an entry whose language is null. "en" with "US" becomes "en-US";
        // without a country it stays "en".
        for (const SDL_Locale* l = locales; l->language; ++l)
            languages.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
        SDL_free(locales);
    }
    if (!languages.empty()) return languages;
    // LC_ALL overrides LANG where both are set.
    for (const char* name : {"LC_ALL", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) languages.emplace_back(value);
    }
    return languages;
}

}  // namespace engine
