/*
 * Turns the rows of simulated levels into curve points, a one-line summary and a Markdown table.
 * All three take their win rate from the same helper, so they agree on how a run without a record
 * counts. Rows keep the order in which they were added.
 */
#include "tools/levels/SimulationTable.h"

#include <cstdio>

namespace levels {
namespace {

std::string Format(const char* format, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

// Converts to double before adding, so whole-number fields do not lose their fraction. Without
// records the mean is 0, not a division by 0.
template <class Field>
double Mean(const std::vector<bot::LevelRecord>& records, Field field) {
    if (records.empty()) return 0;
    double sum = 0;
    for (const bot::LevelRecord& r : records) sum += static_cast<double>(field(r));
    return sum / static_cast<double>(records.size());
}

// Divides by the runs asked for, not by the records, so a run without a record counts as not won.
// Of 10 runs with 6 wins, 2 losses and 2 timeouts the rate is 0.6, not 0.75.
double WinRate(const SimulationTable::Row& row) {
    int wins = 0;
    for (const bot::LevelRecord& r : row.records) wins += r.won ? 1 : 0;
    return row.runs > 0 ? static_cast<double>(wins) / row.runs : 0;
}

// Lost games count towards the mean, but timed-out runs have no record and do not, so a level with
// many timeouts can look shorter than it is.
double MeanTime(const SimulationTable::Row& row) {
    return Mean(row.records, [](const auto& r) { return r.gameTime; });
}

}  // namespace

// The win rate goes out as a fraction from 0 to 1; only Markdown scales it to percent.
std::vector<CurvePoint> SimulationTable::Curve() const {
    std::vector<CurvePoint> points;
    for (const Row& row : _rows) points.push_back({row.number, WinRate(row), MeanTime(row)});
    return points;
}

std::string SimulationTable::Summary() const {
    int easy = 0;
    int normal = 0;
    int hard = 0;
    int below = 0;
    for (const Row& row : _rows) {
        const double rate = WinRate(row);
        // The limits rise from branch to branch, so testing the upper one is enough. A rate on a
        // limit belongs to the band above it: 15 wins in 20 runs make 0.75, which counts as
        // normal.
        if (rate < 0.55) {
            ++below;
        } else if (rate < 0.75) {
            ++hard;
        } else if (rate < 0.95) {
            ++normal;
        } else {
            ++easy;
        }
    }
    return std::to_string(_rows.size()) + " levels: " + std::to_string(easy) + " won in 95-100% of runs, " +
           std::to_string(normal) + " in 75-95%, " + std::to_string(hard) + " in 55-75%, " +
           std::to_string(below) + " below 55%\n";
}

std::string SimulationTable::Markdown() const {
    // The heading, the separator line and the cells added below must keep the same columns in the
    // same order; a new column has to go into all three.
    std::string out =
        "| # | Level | Slots | Colours | Places | Voxels | Voxels/block | Clears to win | Win rate | Clears "
        "| Add-block "
        "| Moves | Game time |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Row& row : _rows) {
        // Board facts come first, then the results. A row with a rate of 0.6 and two timeouts
        // shows "60% (2 timed out)", while the averages after it cover only the runs that gave a
        // record.
        out += "| " + std::to_string(row.number) + " | " + row.name + (row.tutorial ? " (tutorial)" : "") +
               " | " + std::to_string(row.facts.slots) + " | " + std::to_string(row.facts.colors) + " | " +
               std::to_string(row.facts.capacity) + " | " + std::to_string(row.facts.voxels) + " | " +
               std::to_string(row.facts.voxelMultiplier) + " | " + std::to_string(row.facts.clearsToWin) +
               " | " + Format("%.0f%%", 100 * WinRate(row)) +
               (row.timeouts > 0 ? " (" + std::to_string(row.timeouts) + " timed out)" : "") + " | " +
               Format("%.1f", Mean(row.records, [](const auto& r) { return r.clears; })) + " | " +
               Format("%.1f", Mean(row.records, [](const auto& r) { return r.addBlockPresses; })) + " | " +
               Format("%.1f", Mean(row.records, [](const auto& r) { return r.moves; })) + " | " +
               Format("%.0f s", MeanTime(row)) + " |\n";
    }
    return out;
}

}  // namespace levels
