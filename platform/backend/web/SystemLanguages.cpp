#include "platform/backend/SystemLanguages.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

// The browser's languages, one a line (a tag has no line break in it).
EM_JS(char*, voxelsort_browser_languages, (), {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages
                                                                        : [navigator.language || ""];
    return allocateUTF8(languages.join("\n"));
});

}  // namespace

std::vector<std::string> SystemLanguages() {
    char* joined = voxelsort_browser_languages();
    std::vector<std::string> languages;
    std::istringstream lines(joined ? joined : "");
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) languages.push_back(line);
    }
    std::free(joined);
    return languages;
}

}  // namespace engine
