/*
 * Holds the English texts for good and the chosen language's texts beside them, and answers keys
 * from the second, then the first. The constructor reads the language list and English;
 * SetLanguage loads another language, switches the fonts and has each live label fetch its text
 * again. Labels enter through Follow and are held by handles, so a destroyed label simply drops
 * out.
 */
#include "platform/ui/TextTable.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/ui/FontService.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

std::filesystem::path TextsFolder() {
    return Application::dataPath() / "texts";
}

struct LanguageList {
    std::vector<std::string> codes{TextTable::kEnglish};
    std::set<std::string, std::less<>> ownFonts;
};

// The list of languages, English first whatever the file says; a broken list leaves English alone.
LanguageList ReadLanguages() {
    LanguageList read;
    std::ifstream file(TextsFolder() / "languages.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    // A missing file reads as empty text, which fails to parse and ends up here too.
    if (!list.is_array()) {
        Debug::LogError("texts/languages.json is not a list of languages; the game speaks English only");
        return read;
    }
    for (const nlohmann::json& entry : list) {
        const auto code = entry.is_object() ? entry.find("code") : entry.end();
        if (code == entry.end() || !code->is_string()) continue;
        const std::string name = code->get<std::string>();
        // Each code is listed once, at its first place; "en" is there from the start, so an entry
        // for it adds nothing to the order.
        if (std::find(read.codes.begin(), read.codes.end(), name) == read.codes.end()) read.codes.push_back(name);
        if (entry.contains("font")) read.ownFonts.insert(name);
    }
    return read;
}

}  // namespace

TextTable::TextTable() {
    LanguageList list = ReadLanguages();
    _languages = std::move(list.codes);
    _ownFonts = std::move(list.ownFonts);
    // If this file is refused, _english stays empty and Get falls back to the keys themselves.
    Load(kEnglish, _english);
}

std::filesystem::path TextTable::FontFolder(std::string_view code) const {
    return _ownFonts.contains(code) ? std::filesystem::path("fonts") / code : std::filesystem::path();
}

bool TextTable::Load(const std::string& code, TextMap& texts) {
    std::string error;
    if (TextFile::Read(TextsFolder() / (code + ".json"), texts, error)) return true;
    Debug::LogError("The texts of " + code + " cannot be used: " + error);
    return false;
}

bool TextTable::SetLanguage(std::string_view code) {
    if (code == _language) return true;
    if (std::find(_languages.begin(), _languages.end(), code) == _languages.end()) {
        Debug::LogWarning("There are no texts in the language " + std::string(code) + "; it stays " + _language);
        return false;
    }
    // Loaded into a local map so that a refused file or font leaves the current texts in place.
    TextMap texts;
    // English needs no load: _texts stays empty and Get finds each key in _english.
    if (code != kEnglish && !Load(std::string(code), texts)) return false;
    if (!Engine::Current()->Service<FontService>().UseLanguageFaces(FontFolder(code))) return false;
    // Language and texts must be in place before the labels are refreshed below, because
    // ShowKeyText calls back into Get.
    _language = code;
    _texts = std::move(texts);
    // Missing keys are logged once per language chosen, not once per run.
    _reported.clear();
    std::erase_if(_followers, [](const ComponentHandle<Text>& label) { return !label; });
    for (const ComponentHandle<Text>& label : _followers) label.Get()->ShowKeyText();
    return true;
}

std::string TextTable::Get(std::string_view key, const TextArguments& arguments) {
    if (const auto own = _texts.find(key); own != _texts.end()) return TextPattern::Fill(own->second, arguments);
    const auto english = _english.find(key);
    // emplace tells whether the key is new, so one call both records it and decides about logging.
    const bool reported = !_reported.emplace(key).second;
    if (english == _english.end()) {
        if (!reported) Debug::LogError("There is no text for the key " + std::string(key));
        return std::string(key);
    }
    if (_language != kEnglish && !reported)
        Debug::LogWarning("The " + _language + " texts have no " + std::string(key) + "; it is shown in English");
    return TextPattern::Fill(english->second, arguments);
}

void TextTable::Follow(const Text& label) {
    const ComponentHandle<Text> handle(&label);
    // Clearing out dead handles on each call keeps the list from growing as labels come and go.
    std::erase_if(_followers, [](const ComponentHandle<Text>& h) { return !h; });
    // A label calls this at every SetKey, so it is added only if its id is not there yet.
    if (std::find_if(_followers.begin(), _followers.end(), [&](const auto& h) { return h.id() == handle.id(); }) ==
        _followers.end())
        _followers.push_back(handle);
}

}  // namespace engine
