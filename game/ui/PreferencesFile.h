#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The player's choices that the save record has no place for: its format is fixed by its readers, so
// these live in a small JSON file of their own beside it.
struct Preferences {
    bool symbols = false;
    // Set once the player chooses; until then the system's setting holds.
    std::optional<bool> reducedMotion;
    // The language the player chose in the settings; empty until they choose one.
    std::string language;
};

class PreferencesFile {
public:
    static constexpr const char* kFileName = "preferences.json";
    // Far more than the file ever holds; a larger file is not read.
    static constexpr std::uintmax_t kMaxBytes = 64 * 1024;

    // The preferences in the file, or the defaults when it is missing or broken, with `note` saying why
    // (empty when the file was read).
    static Preferences Read(const std::filesystem::path& path, std::string& note);
    // Replaces the file whole; false, with the reason in `error`, when the disk refuses it.
    static bool Write(const std::filesystem::path& path, const Preferences& preferences, std::string& error);
};

}  // namespace game
