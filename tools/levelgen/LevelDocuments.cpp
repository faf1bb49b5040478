/*
 * Builds the level documents as JSON text in memory, paired with their paths, and writes nothing
 * to disk. For each recipe Build reads the model, derives the tuning from its size and voxel
 * count, and passes both to LevelTemplate, which assembles the object tree with SlotNode and the
 * small helpers above it. Components refer to nodes by slash-separated paths that start at the
 * root name, so a node's name and the strings that mention it have to change together. Keys come
 * out in the order they are listed here, because the JSON type is the ordered one.
 */
#include "tools/levelgen/LevelDocuments.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/vox/VoxReader.h"
#include "tools/levelgen/BoardLayout.h"
#include "tools/levelgen/JsonText.h"
#include "tools/levelgen/LevelTuning.h"

namespace levelgen {
namespace {

using nlohmann::ordered_json;

constexpr int kRoundedBlock = 1;  // MeshKind numbers as documents store them
constexpr int kSphere = 5;
constexpr int kCube = 0;
// Particle shapes have a numbering of their own under the "shape" key, so sharing 0 with kCube is
// no clash.
constexpr int kParticleCone = 0;
constexpr int kParticleRing = 1;

constexpr float kBlockSize = 0.82f;
constexpr float kLaneHeight = 0.16f;
constexpr float kBaseHeight = 0.3f;
// The model hangs this high while it is hidden; each voxel drops by it into place.
constexpr float kModelDropHeight = 3.0f;
// Distance in z from BoardLayout::kFarZ to the near side of the model, whatever the model's depth.
constexpr float kModelGap = 1.4f;
constexpr float kFallingSpeed = 9.0f;
constexpr float kBlockSpeed = 8.0f;

const char* const kBaseColor = "#FFF7ECFF";
const char* const kLaneColor = "#DCE6F2FF";
const char* const kPedestalColor = "#FFE2B8FF";

// Keeps three decimals. -0.0004 scales to -0.4 and rounds to -0.0, which compares equal to 0.0 and
// so comes back as plain zero.
double Round(double v) {
    const double r = std::round(v * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;  // no "-0.0" in the documents
}

// Arrays spelt out, so a one-element list never reads as a copy of its element.
ordered_json List(std::initializer_list<ordered_json> items) {
    ordered_json list = ordered_json::array();
    for (const ordered_json& item : items) list.push_back(item);
    return list;
}

// Rounding matters for the float constants too: 0.82f widens to a double slightly off 0.82, and
// would otherwise be stored with a long tail of digits.
ordered_json Vec(double x, double y, double z) {
    return ordered_json::array({Round(x), Round(y), Round(z)});
}

// The library reads a braced list of pairs that start with a string as an object, so this gives an
// object with type, mesh and a nested material.
ordered_json Renderer(int mesh, const std::string& color) {
    return {{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", {{"color", color}}}};
}

ordered_json Range(double min, double max) {
    return {{"min", Round(min)}, {"max", Round(max)}};
}

// One prefab serves the slots of all levels, so nothing in it depends on a recipe and its colours
// are plain white. The Block component finds its parts by paths such as "Block/Mesh"; renaming a
// child below means changing its path as well.
ordered_json BlockTemplate() {
    ordered_json dust = {{"type", "ParticleSystem"},
                         {"mesh", kSphere},
                         {"material", {{"color", "#FFFFFFCC"}}},
                         {"burstCount", 8},
                         {"shape", kParticleRing},
                         {"spread", 12},
                         {"lifetime", Range(0.25, 0.45)},
                         {"speed", Range(1.2, 2.2)},
                         {"size", Range(0.08, 0.14)},
                         {"endSize", 0},
                         {"gravity", 0},
                         {"drag", 2.5}};
    ordered_json burst = {{"type", "ParticleSystem"},
                          {"mesh", kCube},
                          {"material", {{"color", "#FFFFFFFF"}}},
                          {"destroyWhenPlayed", true},
                          {"burstCount", 14},
                          {"shape", kParticleCone},
                          {"spread", 65},
                          {"radius", 0.2},
                          {"lifetime", Range(0.4, 0.7)},
                          {"speed", Range(3, 6)},
                          {"size", Range(0.12, 0.22)},
                          {"endSize", 0.2},
                          {"spinSpeed", Range(90, 360)},
                          {"gravity", 1.2}};
    // The 0.82 scale sits on the Mesh child and not on the root, so it does not reach Dust and
    // Burst. Dust lies at y = -0.41, half a block below the centre.
    return {
        {"name", "Block"},
        {"components", List({{{"type", "Block"},
                              {"_meshRenderer", "Block/Mesh"},
                              {"_highlightEffect", "Block"},
                              {"groundParticle", "Block/Dust"},
                              {"destroyParticle", "Block/Burst"},
                              {"_speed", kBlockSpeed}},
                             {{"type", "Outline"}, {"color", "#FFFFFFFF"}, {"width", 5}}})},
        {"children",
         List({{{"name", "Mesh"},
                {"scale", Vec(kBlockSize, kBlockSize, kBlockSize)},
                {"components", List({Renderer(kRoundedBlock, "#FFFFFFFF")})}},
               {{"name", "Dust"}, {"position", Vec(0, -0.5 * kBlockSize, 0)}, {"components", List({dust})}},
               {{"name", "Burst"}, {"components", List({burst})}}})}};
}

// `index` counts from zero and must lie within layout.slots, while the node's name counts from
// one: index 0 becomes "Slot1". `boardPath` has to be the full path of the node this one is added
// to, or _blockHolder points nowhere.
ordered_json SlotNode(const LevelRecipe& recipe, const BoardLayout& layout, const std::string& boardPath,
                      int index) {
    const BoardLayout::Place& place = layout.slots[static_cast<std::size_t>(index)];
    const std::string name = "Slot" + std::to_string(index + 1);
    const std::string path = boardPath + "/" + name;
    // Distance from the first block place to the last: capacity 4 has three gaps, capacity 1 has
    // none. The slot's origin is at the first place, so lane and collider are moved by half of
    // this to be centred on the row.
    const double run = static_cast<double>(recipe.capacity - 1) * BoardLayout::kSpacing;
    // Height of a block's centre when it stands on the lane: 0.16 + 0.41 = 0.57.
    const double holderY = kLaneHeight + 0.5 * kBlockSize;
    // _spacing is the same constant `run` is computed from, so the stored spacing and the lane's
    // centre cannot drift apart.
    ordered_json slot = {{"type", "Slot"},
                         {"_blockHolder", path + "/Blocks"},
                         {"_blockTemplate", {{"prefab", LevelDocuments::kBlockTemplate}}},
                         {"_blockColors", recipe.colors},
                         {"_maxBlockCount", recipe.capacity},
                         {"_initialBlockCount", recipe.initialBlocks},
                         {"_spacing", BoardLayout::kSpacing}};
    // The collider covers the whole lane and its blocks, lifted ones too, so a tap anywhere on it counts.
    ordered_json collider = {{"type", "BoxCollider"},
                             {"center", Vec(0, 0.7, 0.5 * run)},
                             {"size", Vec(layout.pitch - 0.1, 1.6, layout.laneLength)}};
    // Raised by half its height, so the lane spans y = 0 to 0.16 and rests on the base, whose top
    // is at 0.
    ordered_json lane = {{"name", "Lane"},
                         {"position", Vec(0, 0.5 * kLaneHeight, 0.5 * run)},
                         {"scale", Vec(BoardLayout::kLaneWidth, kLaneHeight, layout.laneLength)},
                         {"components", List({Renderer(kRoundedBlock, kLaneColor)})}};
    // The empty Blocks node is the one _blockHolder names. It is a sibling of the lane and not its
    // child, so the lane's stretched scale is not passed on to what it holds.
    return {{"name", name},
            {"position", Vec(place.x, 0, place.z)},
            {"components", List({slot, collider})},
            {"children", List({lane, {{"name", "Blocks"}, {"position", Vec(0, holderY, 0)}}})}};
}

// `root` is both the name of the top node and the first part of each path built below, so the two
// always agree.
ordered_json LevelTemplate(const LevelRecipe& recipe, const std::string& root, const ModelFacts& model,
                           const LevelTuning& tuning) {
    const BoardLayout layout = BoardLayout::For(recipe.slots, recipe.capacity);
    const std::string boardPath = root + "/Puzzle/Board";
    // The base is centred at y = -0.15 with a height of 0.3, which puts its top at 0, the level
    // the slots stand on.
    ordered_json boardChildren = ordered_json::array();
    boardChildren.push_back({{"name", "Base"},
                             {"position", Vec(0, -0.5 * kBaseHeight, layout.centerZ)},
                             {"scale", Vec(BoardLayout::kWidth, kBaseHeight, layout.depth)},
                             {"components", List({Renderer(kRoundedBlock, kBaseColor)})}});
    for (int i = 0; i < recipe.slots; ++i) boardChildren.push_back(SlotNode(recipe, layout, boardPath, i));

    const double modelDepth = model.sizeZ * tuning.voxelSize;
    const double modelWidth = model.sizeX * tuning.voxelSize;
    // Half the depth is added because a node's position is its centre. A model 20 voxels deep at
    // 0.25 is 5 units deep, so its centre lies 1.4 + 2.5 = 3.9 beyond kFarZ.
    const double modelZ = BoardLayout::kFarZ + kModelGap + 0.5 * modelDepth;
    // _blockCount takes the recipe's addBlockCount; the number of blocks dealt at the start goes
    // into each slot instead.
    ordered_json puzzle = {{"name", "Puzzle"},
                           {"components", List({{{"type", "SlotController"},
                                                 {"_voxelModel", root + "/Reward"},
                                                 {"_mesh", boardPath},
                                                 {"_blockCount", recipe.addBlockCount},
                                                 {"_voxelMultiplier", tuning.voxelMultiplier}}})},
                           {"children", List({{{"name", "Board"}, {"children", boardChildren}}})}};
    // Turned round so the model's front (+z in its file) faces the player.
    ordered_json reward = {
        {"name", "Reward"},
        {"position", Vec(0, kModelDropHeight, modelZ)},
        {"rotation", Vec(0, 180, 0)},
        {"components", List({{{"type", "VoxelModel"},
                              {"_meshHolder", root + "/Reward/Model"},
                              {"_fallingSpeed", kFallingSpeed}}})},
        {"children", List({{{"name", "Model"},
                            {"components", List({{{"type", "VoxelModelImporter"},
                                                  {"file", "models/" + recipe.model + ".vox"},
                                                  {"voxelSize", tuning.voxelSize}}})}}})}};
    // A sibling of the reward, so it stays on the ground while the model hangs above it. The extra
    // 0.8 leaves a rim of 0.4 on each side, which brings its near edge to 1.0 beyond kFarZ.
    ordered_json pedestal = {{"name", "Pedestal"},
                             {"position", Vec(0, -0.5 * kBaseHeight, modelZ)},
                             {"scale", Vec(modelWidth + 0.8, kBaseHeight, modelDepth + 0.8)},
                             {"components", List({Renderer(kRoundedBlock, kPedestalColor)})}};
    // After the reward in the tree, so the model's voxels exist when the ghost copies them.
    ordered_json ghost = {{"name", "Ghost"},
                          {"components", List({{{"type", "ModelGhost"}, {"_model", root + "/Reward"}}})}};
    return {{"name", root},
            {"components", List({{{"type", "LevelObject"}}})},
            {"children", List({puzzle, reward, pedestal, ghost})}};
}

}  // namespace

// Index 2 with the name "Ice Cream" gives "Level03_IceCream"; from the hundredth level on the
// number simply grows to three digits. Since the number is part of the stem, two names that reduce
// to the same letters still get different files.
std::string LevelDocuments::FileStem(const LevelRecipe& recipe, int index) {
    char number[16];
    std::snprintf(number, sizeof(number), "%02d", index + 1);
    std::string stem = std::string("Level") + number + "_";
    for (char c : recipe.name) {
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // above 127, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(c))) stem += c;
    }
    return stem;
}

// Stops at the first model that cannot be read. The files gathered until then stay in the result,
// without the order and money documents, so a caller has to look at `error` before using `files`.
GeneratedLevels LevelDocuments::Build(const std::vector<LevelRecipe>& recipes,
                                      const std::filesystem::path& assetsDir) {
    GeneratedLevels out;
    out.files.push_back({kBlockTemplate, JsonText(BlockTemplate())});
    ordered_json order = ordered_json::array();
    ordered_json money = ordered_json::array();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const LevelRecipe& recipe = recipes[i];
        const engine::VoxReadResult read =
            engine::VoxReader::ReadFile(assetsDir / "models" / (recipe.model + ".vox"));
        if (!read.model) {
            out.error = read.error;
            return out;
        }
        // The count is the length of the voxel list, not the volume of the box around the model.
        const ModelFacts facts{static_cast<int>(read.model->voxels.size()), read.model->sizeX,
                               read.model->sizeY, read.model->sizeZ};
        // With the default recipe, 1010 voxels are spread over 10 clears of 4 blocks: 1010 / 40
        // rounded up gives a multiplier of 26, and at 104 voxels a clear the model is done in 10.
        // Only the multiplier and the voxel size reach the documents.
        const LevelTuning tuning = LevelTuning::For(recipe, facts);
        // The stem names the root node and both files; the templates folder keeps the two files
        // apart.
        const std::string stem = FileStem(recipe, static_cast<int>(i));
        const std::string templatePath = "levels/templates/" + stem + ".json";
        const std::string dataPath = "levels/" + stem + ".json";
        out.files.push_back({templatePath, JsonText(LevelTemplate(recipe, stem, facts, tuning))});
        out.files.push_back({dataPath, JsonText({{"type", "LevelData"},
                                                 {"levelName", recipe.name},
                                                 {"levelIndex", static_cast<int>(i) + 1},
                                                 {"levelObject", {{"prefab", templatePath}}},
                                                 {"isTutorialLevel", recipe.tutorial}})});
        // Order and money grow together, one entry per level, so equal positions belong to the
        // same level. The first pays 50, the tenth 140.
        order.push_back(dataPath);
        // Later levels take longer, so they pay a little more.
        money.push_back(50 + 10 * static_cast<int>(i));
    }
    out.files.push_back({kLevelOrder, JsonText({{"type", "LevelOrder"}, {"levelOrder", order}})});
    out.files.push_back({kMoneyPerLevel, JsonText({{"type", "MoneyPerLevel"}, {"money", money}})});
    return out;
}

}  // namespace levelgen
