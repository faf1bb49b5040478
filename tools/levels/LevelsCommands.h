#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace levels {

struct LevelsOptions {
    std::filesystem::path dataDir;  // the shipped assets
    std::string order = "levels/LevelOrder.json";
    std::string money = "levels/MoneyPerLevel.json";
    std::string prices = "economy/AssistPrices.json";
    std::string scene = "scenes/Main.scene.json";
    int runs = 10;
    std::uint64_t seed = 1;
    std::optional<int> level;    // one-based; every level when empty
    std::filesystem::path plot;  // where `simulate` writes its PNG of the curve; none when empty
    std::optional<int> jobs;     // worker processes of `simulate`; the available cores when empty
    bool undo = false;           // whether the bot of `simulate` takes moves back before adding blocks
};

// `check`: one line per fault on `out`; returns the exit status (0 clean, 1 faults).
int RunCheck(const LevelsOptions& options, std::ostream& out);
// `palette`: the closest pair of block colours of each level, for each vision, as a Markdown table.
int RunPalette(const LevelsOptions& options, std::ostream& out, std::ostream& err);
// `simulate`: the table on `out`, progress on `err`; returns the exit status.
int RunSimulate(const LevelsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace levels
