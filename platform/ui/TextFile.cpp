/*
 * Turns a language's JSON file into a key-to-text map, taking the file whole or refusing it. Read
 * checks the size and loads the bytes, Parse walks the object and puts each entry through Fault,
 * and the first entry refused empties the map and ends the walk with its reason.
 */
#include "platform/ui/TextFile.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/ui/TextPattern.h"
#include "platform/ui/Utf8Text.h"

namespace engine {
namespace {

// What is wrong with one entry, empty when nothing is.
std::string Fault(const std::string& key, const nlohmann::json& value) {
    if (key.empty()) return "a key is empty";
    if (!value.is_string()) return "is not a text";
    // get_ref throws on any other JSON type, so the is_string test has to come first.
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) return "is empty";
    if (DecodeUtf8(text).find(U'\uFFFD') != std::u32string::npos) return "is not UTF-8";
    std::set<std::string> placeholders;
    std::string error;
    return TextPattern::Placeholders(text, placeholders, error) ? std::string() : error;
}

}  // namespace

bool TextFile::Read(const std::filesystem::path& path, TextMap& texts, std::string& error) {
    // With an error_code, a missing file comes back as a failure instead of an exception.
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure || size > kMaxBytes) {
        error = path.string() + ": " + (failure ? "cannot be read" : "is larger than 256 KiB");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string json{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Parse(json, path.string(), texts, error);
}

bool TextFile::Parse(const std::string& json, const std::string& name, TextMap& texts, std::string& error) {
    texts.clear();
    // With exceptions off, malformed or empty input gives a discarded value, which is not an
    // object and so fails the next test.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        error = name + ": is not a JSON object of keys and texts";
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (const std::string reason = Fault(key, value); !reason.empty()) {
            error = name + ": " + key + ": " + reason;
            texts.clear();
            return false;
        }
        texts.emplace(key, value.get<std::string>());
    }
    return true;
}

}  // namespace engine
