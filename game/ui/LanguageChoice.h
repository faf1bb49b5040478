#pragma once

#include <string>
#include <vector>

namespace game {

// Which language the game speaks: the run's (the runner's --language), else the player's choice from
// the settings, else the first of the system's or the browser's languages the game has, else English.
class LanguageChoice {
public:
    // The languages the system or the browser asks for, most wanted first; the program sets them at start.
    static void SetSystemLanguages(std::vector<std::string> languages);
    // A language for this run over the player's choice; empty for none.
    static void SetRunLanguage(std::string code);

    // The language to speak given the player's choice (empty for none) and the languages there are
    // texts for. A choice the game has no texts for counts as none; a run language it has none for
    // gives English.
    static std::string Decide(const std::string& chosen, const std::vector<std::string>& available);
    // Puts the text table in the language decided from the player's choice.
    static void Apply(const std::string& chosen);
};

}  // namespace game
