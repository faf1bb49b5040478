#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// One language's texts: key to text, UTF-8.
using TextMap = std::map<std::string, std::string, std::less<>>;

// A language file: one JSON object of keys and their texts, each a well-formed pattern.
class TextFile {
public:
    // Far more than any language's texts take; a larger file is not read.
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    // The texts of `path`, or false with "file: key: reason" in `error`.
    static bool Read(const std::filesystem::path& path, TextMap& texts, std::string& error);
    // The same from text already read; `name` is the file named in errors.
    static bool Parse(const std::string& json, const std::string& name, TextMap& texts, std::string& error);
};

}  // namespace engine
