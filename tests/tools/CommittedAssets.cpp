/*
 * Reads files and file names from the asset folder of the source tree, so tests can compare them
 * with freshly generated ones.
 */
#include "tools/CommittedAssets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_assets {

namespace {

std::filesystem::path Folder(const std::string& folder) {
    return std::filesystem::path(VOXELSORT_SOURCE_ASSETS) / folder;
}

}  // namespace

std::vector<std::uint8_t> ReadCommitted(const std::string& folder, const std::string& fileName) {
    std::ifstream stream(Folder(folder) / fileName, std::ios::binary);
    // A file that did not open yields no characters, so the result is empty.
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::set<std::string> CommittedNames(const std::string& folder, const std::string& extension) {
    std::set<std::string> names;
    // Subfolders are not entered, and a missing folder throws. The extension must include its dot,
    // as in ".vox".
    for (const auto& entry : std::filesystem::directory_iterator(Folder(folder))) {
        if (entry.path().extension() == extension) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

}  // namespace testing_assets
