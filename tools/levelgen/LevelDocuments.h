#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/LevelRecipe.h"

namespace levelgen {

// One document the generator writes, by its path under the assets folder.
struct GeneratedFile {
    std::string path;
    std::string text;
};

struct GeneratedLevels {
    std::vector<GeneratedFile> files;
    std::string error;  // empty when every model could be read
};

// Turns the level recipes into the documents under assets/levels: the shared block template, for each
// level its description and its template (board, slots, reward model), the level order and the money
// table. The same recipes and models always give the same bytes.
class LevelDocuments {
public:
    static constexpr const char* kBlockTemplate = "levels/Block.json";
    static constexpr const char* kLevelOrder = "levels/LevelOrder.json";
    static constexpr const char* kMoneyPerLevel = "levels/MoneyPerLevel.json";

    // `assetsDir` holds models/<model>.vox for every recipe.
    static GeneratedLevels Build(const std::vector<LevelRecipe>& recipes,
                                 const std::filesystem::path& assetsDir);
    // "Level03_IceCream": the template's root name and the files' stem.
    static std::string FileStem(const LevelRecipe& recipe, int index);
};

}  // namespace levelgen
