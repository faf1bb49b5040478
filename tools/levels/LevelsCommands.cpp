/*
 * Carries out the check and simulate commands and returns their exit codes. Simulating first reads
 * names and facts for every level in one session, then plays each run in a fresh one and collects
 * the results in a table.
 */
#include "tools/levels/LevelsCommands.h"

#include <ostream>
#include <vector>

#include "game/levels/LevelOrder.h"
#include "platform/engine/Assets.h"
#include "tools/levels/GameSession.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelSimulation.h"
#include "tools/levels/SimulationTable.h"

namespace levels {
namespace {

// One fixed folder per purpose; GameSession empties it at each start, so nothing piles up between
// runs.
std::filesystem::path ScratchDir(const std::string& purpose) {
    return std::filesystem::temp_directory_path() / ("voxelsort-levels-" + purpose);
}

// The board facts and names of the order's levels, read in a session of their own.
std::vector<SimulationTable::Row> ReadRows(const LevelsOptions& options, std::ostream& err) {
    GameSession session({options.dataDir, ScratchDir("facts"), options.seed});
    const auto order = engine::Assets::LoadData<game::LevelOrder>(options.order);
    std::vector<SimulationTable::Row> rows;
    if (!order) {
        err << options.order << " cannot be read; run the check for the reason\n";
        return rows;
    }
    for (const auto& level : order->levelOrder) {
        SimulationTable::Row row;
        // A level that cannot be read keeps its row, under its path and with zero facts, so that a
        // row's position still equals the level's index in the order.
        row.name = level ? level->levelName : level.path;
        row.tutorial = level && level->isTutorialLevel;
        if (level) row.facts = ReadLevelFacts(*level);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

int RunCheck(const LevelsOptions& options, std::ostream& out) {
    // Not used by name, but its constructor registers the components and sets the data folder, so
    // it must come before the checks.
    GameSession session({options.dataDir, ScratchDir("check"), options.seed});
    std::vector<std::string> faults = LevelCheck::CheckLevelOrder(options.order);
    const std::vector<std::string> money = LevelCheck::CheckMoneyTable(options.money);
    faults.insert(faults.end(), money.begin(), money.end());
    for (const std::string& fault : faults) out << fault << "\n";
    if (!faults.empty()) return 1;
    out << options.order << " and " << options.money << ": no faults\n";
    return 0;
}

int RunSimulate(const LevelsOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<SimulationTable::Row> rows = ReadRows(options, err);
    // Empty both when the order cannot be read and when it lists no level.
    if (rows.empty()) return 1;
    const LevelSimulation simulation{options.dataDir, ScratchDir("simulate")};
    SimulationTable table;
    for (int level = 0; level < static_cast<int>(rows.size()); ++level) {
        // options.level counts from 1, the loop from 0.
        if (options.level && *options.level != level + 1) continue;
        SimulationTable::Row& row = rows[static_cast<std::size_t>(level)];
        row.runs = options.runs;
        for (int run = 0; run < options.runs; ++run) {
            // Gives each run its own repeatable seed: with a base of 1, the third run of the
            // second level gets 1 + 1000 + 2 = 1003. Levels do not share seeds as long as there
            // are at most 1000 runs.
            const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(1000 * level + run);
            if (const auto record = simulation.Play(level, seed))
                row.records.push_back(*record);
            else
                ++row.timeouts;
        }
        // Progress goes to err, which leaves out with nothing but the finished table.
        err << "level " << level + 1 << " " << row.name << ": " << row.records.size() << " runs ended\n";
        table.Add(row);
    }
    out << table.Markdown();
    return 0;
}

}  // namespace levels
