#pragma once

#include <string>
#include <vector>

namespace levels {

// The rules a shipped level keeps beyond those the game refuses a level for: a board of at least two
// slots, a reward model that imports voxels, and a multiplier that makes the model take kMinClears to
// kMaxClears full clears.
class LevelCheck {
public:
    static constexpr int kMinClears = 8;
    static constexpr int kMaxClears = 15;

    // One line per fault of the level description at `path` (under the data folder), each naming it.
    static std::vector<std::string> CheckLevel(const std::string& path);
    // Every level the order lists, and the order itself (readable, not empty, not only tutorials).
    static std::vector<std::string> CheckLevelOrder(const std::string& path);
    // The money each level pays: readable, not empty, nothing below 0.
    static std::vector<std::string> CheckMoneyTable(const std::string& path);
    // What the HUD's undo and hint cost: readable, no negative price.
    static std::vector<std::string> CheckAssistPrices(const std::string& path);
    // A scene and the parts it includes build, built into the active scene: the upgrades' prices and
    // values, like every number of them, within their ranges.
    static std::vector<std::string> CheckScene(const std::string& path);
};

}  // namespace levels
