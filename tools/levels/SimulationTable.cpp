/*
 * Turns the collected rows into one Markdown string: a fixed header, then one line per row in the
 * order they were added. The win rate is worked out from the records in place, while the means of
 * clears, add-block presses, moves and game time go through one helper that takes a field
 * accessor.
 */
#include "tools/levels/SimulationTable.h"

#include <cstdio>

namespace levels {
namespace {

std::string Format(const char* format, double value) {
    // Holds 31 characters and the terminator; snprintf cuts longer text instead of overrunning.
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

template <class Field>
double Mean(const std::vector<bot::LevelRecord>& records, Field field) {
    // A row without records shows zeros instead of dividing by zero.
    if (records.empty()) return 0;
    double sum = 0;
    for (const bot::LevelRecord& r : records) sum += static_cast<double>(field(r));
    return sum / static_cast<double>(records.size());
}

}  // namespace

std::string SimulationTable::Markdown() const {
    std::string out =
        "| # | Level | Slots | Colours | Places | Voxels | Voxels/block | Clears to win | Win rate | Clears "
        "| Add-block "
        "| Moves | Game time |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const Row& row = _rows[i];
        int wins = 0;
        for (const bot::LevelRecord& r : row.records) wins += r.won ? 1 : 0;
        // The divisor is row.runs, not the number of records: 7 wins with runs at 10 give 70% even
        // if only 8 records are present. The means below divide by the records.
        const double winRate = row.runs > 0 ? 100.0 * wins / row.runs : 0;
        out += "| " + std::to_string(i + 1) + " | " + row.name + (row.tutorial ? " (tutorial)" : "") + " | " +
               std::to_string(row.facts.slots) + " | " + std::to_string(row.facts.colors) + " | " +
               std::to_string(row.facts.capacity) + " | " + std::to_string(row.facts.voxels) + " | " +
               std::to_string(row.facts.voxelMultiplier) + " | " + std::to_string(row.facts.clearsToWin) +
               " | " + Format("%.0f%%", winRate) +
               (row.timeouts > 0 ? " (" + std::to_string(row.timeouts) + " timed out)" : "") + " | " +
               Format("%.1f", Mean(row.records, [](const auto& r) { return r.clears; })) + " | " +
               Format("%.1f", Mean(row.records, [](const auto& r) { return r.addBlockPresses; })) + " | " +
               Format("%.1f", Mean(row.records, [](const auto& r) { return r.moves; })) + " | " +
               Format("%.0f s", Mean(row.records, [](const auto& r) { return r.gameTime; })) + " |\n";
    }
    return out;
}

}  // namespace levels
