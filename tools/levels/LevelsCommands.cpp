/*
 * Runs the tool's three commands over the levels of one order. RunCheck prints faults, while
 * RunPalette and RunSimulate start from the rows of ReadRows, one per level. RunSimulate turns the
 * rows into jobs, plays them in worker processes, sorts the results back into the rows and moves
 * those into a SimulationTable. The session of ReadRows ends when it returns, which matters
 * because PlayInParallel must fork from a process without an engine.
 */
#include "tools/levels/LevelsCommands.h"

#include <cstdio>
#include <ostream>
#include <vector>

#include "game/levels/LevelOrder.h"
#include "platform/engine/Assets.h"
#include "tools/levels/GameSession.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/LevelSimulation.h"
#include "tools/levels/PaletteCheck.h"
#include "tools/levels/ParallelRuns.h"
#include "tools/levels/SimulationTable.h"

namespace levels {
namespace {

// A session empties its save folder when it starts, so sessions that run at the same time need
// different purposes.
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
        // Counts from one, as options.level does. A level that does not load still gets a row,
        // named by its path and with its facts at 0, so that a row's index stays the level's index
        // in the order.
        row.number = static_cast<int>(rows.size()) + 1;
        row.name = level ? level->levelName : level.path;
        row.tutorial = level && level->isTutorialLevel;
        if (level) row.facts = ReadLevelFacts(*level);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// The session has to outlive the checks, as they load through its assets and build into its active
// scene. A fault in one document does not stop the checks of the others.
int RunCheck(const LevelsOptions& options, std::ostream& out) {
    GameSession session({options.dataDir, ScratchDir("check"), options.seed});
    std::vector<std::string> faults = LevelCheck::CheckLevelOrder(options.order);
    const std::vector<std::string> money = LevelCheck::CheckMoneyTable(options.money);
    faults.insert(faults.end(), money.begin(), money.end());
    const std::vector<std::string> prices = LevelCheck::CheckAssistPrices(options.prices);
    faults.insert(faults.end(), prices.begin(), prices.end());
    const std::vector<std::string> scene = LevelCheck::CheckScene(options.scene);
    faults.insert(faults.end(), scene.begin(), scene.end());
    for (const std::string& fault : faults) out << fault << "\n";
    if (!faults.empty()) return 1;
    out << options.order << ", " << options.money << ", " << options.prices << " and " << options.scene
        << ": no faults\n";
    return 0;
}

int RunPalette(const LevelsOptions& options, std::ostream& out, std::ostream& err) {
    const std::vector<SimulationTable::Row> rows = ReadRows(options, err);
    if (rows.empty()) return 1;
    out << "| # | Level | Colours | Closest, normal vision | Closest, deuteranopia | Closest, protanopia |\n"
           "|---|---|---|---|---|---|\n";
    for (const SimulationTable::Row& row : rows) {
        out << "| " << row.number << " | " << row.name << " | " << row.facts.colors << " |";
        // The pairs come in the order of kVisions, which the headings above have to match. A
        // palette with fewer than two colours, or with one that does not read, gives no cells.
        for (const PaletteCheck::Pair& pair : PaletteCheck::ClosestPairs(row.facts.palette)) {
            char cell[96];
            // The first seven characters drop the alpha: "#FF8000FF" prints as "#FF8000".
            std::snprintf(cell, sizeof(cell), " %.1f (%s, %s) |", pair.distance, pair.a.substr(0, 7).c_str(),
                          pair.b.substr(0, 7).c_str());
            out << cell;
        }
        out << "\n";
    }
    return 0;
}

int RunSimulate(const LevelsOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<SimulationTable::Row> rows = ReadRows(options, err);
    if (rows.empty()) return 1;
    std::vector<RunJob> jobs;
    for (int level = 0; level < static_cast<int>(rows.size()); ++level) {
        // Levels passed over here keep runs at 0, which later leaves them out of the table.
        if (options.level && *options.level != level + 1) continue;
        rows[static_cast<std::size_t>(level)].runs = options.runs;
        // The seed depends only on the level and the run, not on the worker, so the number of jobs
        // does not change the games. With seed 1, level index 2 and run 3 get 2004; levels share
        // no seeds up to 1000 runs.
        for (int run = 0; run < options.runs; ++run)
            jobs.push_back({level, options.seed + static_cast<std::uint64_t>(1000 * level + run)});
    }
    // Open jobs per level. Workers finish in no fixed order, so a level is announced when its
    // count reaches 0, not when its last job in the list is done.
    std::vector<int> left(rows.size(), 0);
    for (const RunJob& job : jobs) ++left[static_cast<std::size_t>(job.level)];
    const auto results = PlayInParallel(
        jobs, options.jobs.value_or(AvailableCores()),
        [&](const RunJob& job, int worker) {
            // Runs in a worker process. The worker's index goes into the folder name, so that one
            // worker's new session does not empty the save folder of another.
            LevelSimulation simulation{options.dataDir, ScratchDir("simulate-" + std::to_string(worker))};
            simulation.useUndo = options.undo;
            return simulation.Play(job.level, job.seed);
        },
        [&](std::size_t done) {
            const int level = jobs[done].level;
            if (--left[static_cast<std::size_t>(level)] == 0)
                err << "level " << level + 1 << " " << rows[static_cast<std::size_t>(level)].name
                    << ": done\n";
        });
    // Results line up with the jobs by index. A run without a record counts as a timeout whatever
    // the reason, be it the time limit, a main scene that did not load or a worker that died.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SimulationTable::Row& row = rows[static_cast<std::size_t>(jobs[i].level)];
        if (results[i])
            row.records.push_back(*results[i]);
        else
            ++row.timeouts;
    }
    SimulationTable table;
    for (SimulationTable::Row& row : rows) {
        // The row is moved out, so it must not be read after this.
        if (row.runs > 0) table.Add(std::move(row));
    }
    out << table.Markdown();
    err << table.Summary();
    // The table is already printed by now; a plot that cannot be written still turns the exit
    // status to 1.
    if (!options.plot.empty()) {
        if (const std::string error = WriteCurvePlot(table.Curve(), options.plot); !error.empty()) {
            err << error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace levels
