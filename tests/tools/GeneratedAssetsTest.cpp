#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/vox/VoxReader.h"
#include "platform/vox/VoxWriter.h"
#include "tools/CommittedAssets.h"
#include "tools/icongen/AppIcons.h"
#include "tools/icongen/IconCanvas.h"
#include "tools/icongen/IconCatalog.h"
#include "tools/soundgen/SoundBuilder.h"
#include "tools/soundgen/SoundCatalog.h"
#include "tools/soundgen/WavEncoder.h"
#include "tools/voxgen/ModelCatalog.h"

// The generated assets are committed so the game needs no generator to run. These tests rebuild every
// asset and demand the committed file byte for byte: a recipe changed without regenerating, or a generator
// that gives different output from run to run, fails here. Regenerate with the regenerate_assets target.
namespace {

using testing_assets::CommittedNames;
using testing_assets::ReadCommitted;

template <class Recipes>
std::set<std::string> RecipeFiles(const Recipes& recipes, const std::string& extension) {
    std::set<std::string> names;
    for (const auto& recipe : recipes) {
        names.insert(recipe.name + extension);
    }
    return names;
}

TEST(GeneratedAssetsTest, ModelsMatchTheCommittedFilesAndStayWithinTheLevelsVoxelRange) {
    const auto recipes = voxgen::ModelRecipes();
    EXPECT_GE(recipes.size(), 10u);
    // A model made by hand in a voxel editor may sit beside the generated ones, as long as it reads.
    const std::set<std::string> committed = CommittedNames("models", ".vox");
    for (const std::string& name : RecipeFiles(recipes, ".vox")) {
        EXPECT_TRUE(committed.contains(name)) << name << " is not in assets/models; regenerate the assets";
    }
    for (const std::string& name : committed) {
        const auto bytes = ReadCommitted("models", name);
        EXPECT_EQ(engine::VoxReader::Parse(bytes).error, "") << name;
    }
    std::size_t smallest = 1u << 30, largest = 0;
    for (const voxgen::ModelRecipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        const engine::VoxModel model = recipe.make();
        EXPECT_EQ(model.FindFault(), std::nullopt);
        EXPECT_GE(model.voxels.size(), 150u);
        EXPECT_LE(model.voxels.size(), 2500u);
        smallest = std::min(smallest, model.voxels.size());
        largest = std::max(largest, model.voxels.size());
        const engine::VoxWriteResult written = engine::VoxWriter::Serialize(model);
        EXPECT_TRUE(written.bytes == ReadCommitted("models", std::string(recipe.name) + ".vox"))
            << "differs from assets/models; regenerate the assets";
    }
    // Early levels need small models and late ones large ones.
    EXPECT_LE(smallest, 300u);
    EXPECT_GE(largest, 1500u);
}

TEST(GeneratedAssetsTest, SoundsMatchTheCommittedFilesAndAreShortCleanClips) {
    const auto recipes = soundgen::SoundRecipes();
    EXPECT_EQ(CommittedNames("sounds", ".wav"), RecipeFiles(recipes, ".wav"));
    for (const soundgen::SoundRecipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        const std::vector<std::int16_t> samples = recipe.make();
        const double seconds = static_cast<double>(samples.size()) / soundgen::SoundBuilder::kSampleRate;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 1.5);
        int peak = 0;
        for (std::int16_t sample : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        // Loud enough to hear, with headroom so mixing a few never clips.
        EXPECT_GT(peak, 16000);
        EXPECT_LE(peak, static_cast<int>(soundgen::SoundBuilder::kPeak * 32767) + 1);
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(samples.front(), 0) << "starts with a click";
        EXPECT_EQ(samples.back(), 0) << "ends with a click";
        const auto bytes = soundgen::EncodeWav(samples, soundgen::SoundBuilder::kSampleRate);
        EXPECT_TRUE(bytes == ReadCommitted("sounds", std::string(recipe.name) + ".wav"))
            << "differs from assets/sounds; regenerate the assets";
    }
}

TEST(GeneratedAssetsTest, IconsMatchTheCommittedFilesAndFillPartOfTheirSquare) {
    const auto recipes = icongen::IconRecipes();
    EXPECT_EQ(CommittedNames("icons", ".png"), RecipeFiles(recipes, ".png"));
    for (const icongen::IconRecipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        const icongen::IconCanvas canvas = recipe.make();
        const std::vector<std::uint8_t> rgba = canvas.Rgba();
        ASSERT_EQ(rgba.size(), 128u * 128u * 4u);
        std::size_t opaque = 0;
        for (std::size_t i = 3; i < rgba.size(); i += 4) {
            opaque += rgba[i] == 255 ? 1 : 0;
        }
        EXPECT_GT(opaque, 128u * 128u / 20) << "hardly anything drawn";
        EXPECT_TRUE(canvas.EncodePng() == ReadCommitted("icons", std::string(recipe.name) + ".png"))
            << "differs from assets/icons; regenerate the assets";
    }
}

TEST(GeneratedAssetsTest, AppIconsMatchTheCommittedFilesAtTheirSizes) {
    std::set<std::string> names;
    for (const icongen::AppIconRecipe& recipe : icongen::AppIconRecipes()) {
        SCOPED_TRACE(recipe.name);
        names.insert(std::string(recipe.name) + ".png");
        const icongen::IconCanvas canvas = icongen::MakeAppIcon(recipe);
        const std::vector<std::uint8_t> rgba = canvas.Rgba();
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(recipe.size) * recipe.size * 4u);
        // Launchers that cut their own shape need every pixel opaque; the rounded icon has clear corners.
        const bool cornerClear = rgba[3] == 0;
        EXPECT_EQ(cornerClear, recipe.shape == icongen::AppIconShape::Rounded);
        EXPECT_TRUE(canvas.EncodePng() == ReadCommitted("app-icons", std::string(recipe.name) + ".png"))
            << "differs from assets/app-icons; regenerate the assets";
    }
    EXPECT_EQ(CommittedNames("app-icons", ".png"), names);
}

}  // namespace
