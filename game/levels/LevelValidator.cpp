#include "game/levels/LevelValidator.h"

#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "platform/engine/FieldLimits.h"
#include "platform/engine/SceneObject.h"

namespace game {
namespace {

using Count = engine::FieldLimit::Measure;

// The most any one price or reward may be: a level's reward with the largest coin bonus (eleven times its
// money) stays far inside an int, and so does the pay of a thousand levels summed.
constexpr double kMostMoney = 1'000'000;

// type, field, lowest, highest (a list of numbers: each entry; Count: its number of entries). The ranges
// keep every value the game gives a meaning and refuse what would exhaust memory or time.
const std::vector<engine::FieldLimit> kFieldLimits = {
    {"Slot", "_maxBlockCount", 1, 1000},
    {"Slot", "_initialBlockCount", 0, 1000},
    {"Slot", "_blockColors", 1, 64, Count::Count},
    // Times _maxBlockCount is the voxels of one clear, which stays within an int.
    {"SlotController", "_voxelMultiplier", 1, 1000000},
    {"Block", "_speed", 0.001, 1e6},
    {"VoxelModel", "_fallingSpeed", 0.001, 1e6},
    {"MoneyPerLevel", "money", 0, kMostMoney},
    {"MoneyPerLevel", "money", 1, 100000, Count::Count},
    {"AssistPrices", "undoPrice", 0, kMostMoney},
    {"AssistPrices", "hintPrice", 0, kMostMoney},
    {"CoinBonusUpgrade", "Tiers", 0, 1000, Count::Count},
    {"CoinBonusUpgrade", "Tiers.Price", 0, kMostMoney},
    // The share of a level's money its reward gains: at most ten times the money again.
    {"CoinBonusUpgrade", "Tiers.Value", 0, 10},
    {"FreeUndoUpgrade", "Tiers", 0, 1000, Count::Count},
    {"FreeUndoUpgrade", "Tiers.Price", 0, kMostMoney},
    // Undos a level gives free beyond its first.
    {"FreeUndoUpgrade", "Tiers.Value", 0, 100},
    {"UpgradeController", "_animationSpeed", 0, 1e7},
    {"DropdownController", "_animationDuration", 0, 3600},
    {"StarController", "_animationDuration", 0, 3600},
    {"Tutorial", "_duration", 0, 3600},
    {"MoneyParticleController", "burstCount", 0, 1000},
    {"ParticleSystem", "maxParticles", 0, 100000},
    {"ParticleSystem", "burstCount", 0, 100000},
    {"ParticleSystem", "emissionRate", 0, 100000},
    {"OnScreenConsole", "_maxLogs", 0, 100000},
    {"FPSMeter", "_filterSize", 0, 100000},
    {"Text", "fontSize", 1, 1000},
};

}  // namespace

void LevelValidator::InstallFieldLimits() {
    engine::FieldLimits::Set(kFieldLimits);
}

std::string LevelValidator::Describe(const engine::AssetRef<LevelData>& level) {
    std::string name = "Level \"" + (level ? level->levelName : std::string()) + "\"";
    if (!level.path.empty()) name += " (" + level.path + ")";
    return name;
}

std::vector<std::string> LevelValidator::FindFaults(const engine::AssetRef<LevelData>& level) {
    const std::string name = Describe(level);
    if (!level) return {name + ": there is no level description"};
    const LevelObject* root = level->levelObject.Get();
    if (!root) return {name + ": levelObject names no template"};
    std::vector<std::string> faults;
    for (const Slot* slot : root->sceneObject().FindAllInChildren<Slot>(true)) {
        const std::string where = name + ": slot \"" + slot->sceneObject().Path() + "\"";
        if (!slot->sceneObject().FindInParent<SlotController>())
            faults.push_back(where + " has no SlotController above it");
        if (const auto fault = slot->FindDataFault()) faults.push_back(where + ": " + *fault);
    }
    return faults;
}

}  // namespace game
