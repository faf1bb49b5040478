/*
 * Tests the committed level documents against the generator, the loader and the level checks. The
 * first test rebuilds the documents from the recipes in memory and compares them with the files in
 * both directions, so a stale file and a leftover one both fail. The others load the level order
 * through the engine and look at the levels themselves: their faults, voxel counts, tutorial flags
 * and models. They read the assets folder and write nothing to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "EngineFixture.h"
#include "game/levels/LevelOrder.h"
#include "game/levels/LevelValidator.h"
#include "game/puzzle/VoxelModelImporter.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Clone.h"
#include "platform/render/MeshRenderer.h"
#include "tools/levelgen/LevelCatalog.h"
#include "tools/levelgen/LevelDocuments.h"
#include "tools/levels/GameSession.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelFacts.h"

namespace {

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// cannot be opened reads as an empty string and so shows up as a difference from the generated
// text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedLevelsTest : public testing_support::EngineFixture {
protected:
    ShippedLevelsTest() { levels::GameSession::RegisterComponents(); }
};

TEST_F(ShippedLevelsTest, CommittedDocumentsAreWhatTheGeneratorWrites) {
    const auto assets = AssetsDir();
    const levelgen::GeneratedLevels levels =
        levelgen::LevelDocuments::Build(levelgen::LevelRecipes(), assets);
    // Checked before the files are compared, so a failed build is reported by its own message and
    // not as a series of differing documents.
    ASSERT_EQ(levels.error, "");
    std::set<std::string> generated;
    for (const levelgen::GeneratedFile& file : levels.files) {
        generated.insert(file.path);
        EXPECT_EQ(ReadFile(assets / file.path), file.text)
            << file.path << " differs: run voxelsort-levelgen assets";
    }
    // A level document left behind by a removed recipe would still load and confuse whoever finds it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "levels")) {
        if (!entry.is_regular_file()) continue;
        // The generic form uses forward slashes, to match the relative paths the generator gives
        // its files.
        const std::string path = std::filesystem::relative(entry.path(), assets).generic_string();
        EXPECT_TRUE(generated.contains(path)) << path << " is not made by the generator";
    }
}

TEST_F(ShippedLevelsTest, EveryLevelLoadsAndBuildsItsBoardAndModel) {
    const auto order = engine::Assets::LoadData<game::LevelOrder>("levels/LevelOrder.json");
    ASSERT_TRUE(order);
    // Also covers the fixed indices 0 to 2 used at the end of this test.
    ASSERT_GE(order->levelOrder.size(), 60u);
    std::set<std::string> models;
    for (const auto& level : order->levelOrder) {
        ASSERT_TRUE(level) << level.path;
        EXPECT_EQ(game::LevelValidator::FindFaults(level), std::vector<std::string>{}) << level.path;
        const levels::LevelFacts facts = levels::ReadLevelFacts(*level);
        // Copied without a frame: the board would deal its blocks at the first one, which needs the main
        // scene.
        engine::SceneObject& copy = engine::Clone(level->levelObject.Get()->sceneObject());
        // Voxels are counted as the mesh renderers below each importer in the copy. A renderer
        // added there for another purpose would be counted too and break the comparison with the
        // level facts.
        int voxels = 0;
        for (const auto* importer : copy.FindAllInChildren<game::VoxelModelImporter>(true)) {
            models.insert(importer->file);
            voxels += static_cast<int>(
                importer->sceneObject().FindAllInChildren<engine::MeshRenderer>(true).size());
        }
        EXPECT_EQ(voxels, facts.voxels) << level.path << ": every cell of the model becomes a voxel";
    }
    // The set holds each model file once however many levels share it, so this counts distinct
    // models.
    EXPECT_GE(models.size(), 24u) << "two dozen models at least";
    // The first two levels are tutorials and the third is not, so normal play starts at level 3.
    EXPECT_TRUE(order->levelOrder[0]->isTutorialLevel);
    EXPECT_TRUE(order->levelOrder[1]->isTutorialLevel);
    EXPECT_FALSE(order->levelOrder[2]->isTutorialLevel);
    // The message is built only on failure, when the log has at least one entry for front() to
    // return.
    EXPECT_TRUE(logs().empty()) << logs().front().message;
}

// A level right after one on the same model would feel like a replay.
TEST_F(ShippedLevelsTest, NeighbouringLevelsBuildDifferentModels) {
    const auto order = engine::Assets::LoadData<game::LevelOrder>("levels/LevelOrder.json");
    ASSERT_TRUE(order);
    // Starts empty, so the first level has no neighbour to clash with. Only direct neighbours are
    // compared: the order A, B, A passes, while A, A fails.
    std::string previous;
    for (const auto& level : order->levelOrder) {
        const auto importers =
            level->levelObject.Get()->sceneObject().FindAllInChildren<game::VoxelModelImporter>(true);
        // The comparison needs one model per level; with two importers, front() would speak for
        // only one of them.
        ASSERT_EQ(importers.size(), 1u) << level.path;
        EXPECT_NE(importers.front()->file, previous) << level.path;
        previous = importers.front()->file;
    }
}

// Runs the level order, money, price and scene checks on the shipped assets and expects an empty
// list from each, so a value outside its range fails here with its fault line printed.
TEST_F(ShippedLevelsTest, TheLevelCheckFindsNoFault) {
    EXPECT_EQ(levels::LevelCheck::CheckLevelOrder("levels/LevelOrder.json"), std::vector<std::string>{});
    EXPECT_EQ(levels::LevelCheck::CheckMoneyTable("levels/MoneyPerLevel.json"), std::vector<std::string>{});
    EXPECT_EQ(levels::LevelCheck::CheckAssistPrices("economy/AssistPrices.json"), std::vector<std::string>{});
    EXPECT_EQ(levels::LevelCheck::CheckScene("scenes/Main.scene.json"), std::vector<std::string>{});
}

}  // namespace
