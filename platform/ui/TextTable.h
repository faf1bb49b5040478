#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/engine/Handles.h"
#include "platform/ui/TextFile.h"
#include "platform/ui/TextPattern.h"

namespace engine {

class Text;

// The texts the player reads, in the language chosen for the run: one file per language in the data
// folder's texts/, listed in texts/languages.json, English first. Labels that name a key follow a change
// of language at once, and a language with a font of its own (fonts/<code>/) sets every text in it from
// then on. Debug texts are not in it.
class TextTable : public EngineService {
public:
    static constexpr const char* kEnglish = "en";

    TextTable();

    // The languages there are texts for, in the order the settings offer them.
    const std::vector<std::string>& languages() const { return _languages; }
    const std::string& language() const { return _language; }
    // Every keyed label shows `code`'s texts, set in its font, from now on; false, keeping the language,
    // when there is no such language or its texts or font cannot be read (with a log line).
    bool SetLanguage(std::string_view code);
    // The folder of the language's own font under the data folder ("fonts/ja"); empty for a language set
    // in the shared faces.
    std::filesystem::path FontFolder(std::string_view code) const;

    // The text of `key` in the current language with its placeholders filled. A key the language lacks
    // gives the English text, and one log line per key; a key English lacks too gives the key itself.
    std::string Get(std::string_view key, const TextArguments& arguments = {});
    // `label` shows its key's text again at every change of language.
    void Follow(const Text& label);

private:
    static bool Load(const std::string& code, TextMap& texts);

    std::vector<std::string> _languages{kEnglish};
    std::set<std::string, std::less<>> _ownFonts;  // languages with a font of their own
    std::string _language = kEnglish;
    TextMap _english;
    TextMap _texts;
    std::set<std::string, std::less<>> _reported;
    std::vector<ComponentHandle<Text>> _followers;
};

}  // namespace engine
