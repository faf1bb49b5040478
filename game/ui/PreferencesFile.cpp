/*
 * Turns a Preferences value into a small JSON document and back. Reading checks every field before
 * copying the first, so one field of the wrong type gives the defaults for all of them. Writing
 * leaves out the choices the player has not made, so they read back as unset.
 */
#include "game/ui/PreferencesFile.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/serialization/AtomicFileWriter.h"

namespace game {

Preferences PreferencesFile::Read(const std::filesystem::path& path, std::string& note) {
    note.clear();
    const Preferences defaults;
    std::error_code error;
    // With the error_code this does not throw; a path whose state cannot be queried counts as
    // missing too.
    if (!std::filesystem::exists(path, error)) {
        note = "There is no preferences file, the defaults apply";
        return defaults;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before the text is loaded, so an oversized file never reaches memory; exactly 65536
    // bytes still pass.
    if (error || size > kMaxBytes) {
        note = "The preferences file " + path.string() + " cannot be read, the defaults apply";
        return defaults;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The false turns parse exceptions off: malformed text, or the empty text of a file that did
    // not open, gives a discarded value, which is no object and is reported as broken below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    const auto field = [&document](const char* name) {
        return document.is_object() ? document.find(name) : document.end();
    };
    const auto symbols = field("symbols");
    const auto reducedMotion = field("reducedMotion");
    const auto language = field("language");
    // An absent field is fine, only a present one of another type is wrong: {"symbols": 1} is
    // broken, while {} reads as the defaults with an empty note.
    const auto wrong = [&document](auto it) { return it != document.end() && !it->is_boolean(); };
    if (!document.is_object() || wrong(symbols) || wrong(reducedMotion) ||
        (language != document.end() && !language->is_string())) {
        note = "The preferences file " + path.string() + " is broken, the defaults apply";
        return defaults;
    }
    Preferences read;
    if (symbols != document.end()) read.symbols = symbols->get<bool>();
    if (reducedMotion != document.end()) read.reducedMotion = reducedMotion->get<bool>();
    if (language != document.end()) read.language = language->get<std::string>();
    return read;
}

bool PreferencesFile::Write(const std::filesystem::path& path, const Preferences& preferences,
                            std::string& error) {
    nlohmann::json document{{"symbols", preferences.symbols}};
    if (preferences.reducedMotion) document["reducedMotion"] = *preferences.reducedMotion;
    if (!preferences.language.empty()) document["language"] = preferences.language;
    const std::string text = document.dump(2) + "\n";
    // Only a std::system_error becomes a false return; any other exception passes on to the
    // caller.
    try {
        engine::AtomicFileWriter::Write(
            path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::system_error& e) {
        error = e.what();
        return false;
    }
    engine::Application::PersistentDataWritten();
    return true;
}

}  // namespace game
