#pragma once

#include <filesystem>
#include <string>

namespace voxelsort {

// The page makes its sound effects from the recipes the committed files were made from, into the data
// folder's sounds/ before the game reads them: the same bytes, with nothing to download.
class PageSounds {
public:
    // False with the reason when a file could not be written.
    static bool Make(const std::filesystem::path& dataFolder, std::string& error);
};

}  // namespace voxelsort
