#pragma once

#include <string>
#include <vector>

#include "app/bot/LevelRecord.h"
#include "tools/levels/CurvePlot.h"
#include "tools/levels/LevelFacts.h"

namespace levels {

// The results of simulating every level, as a Markdown table with one row per level: the board, then the
// bot's win rate and its mean clears, add-block presses, moves and game time per run.
class SimulationTable {
public:
    struct Row {
        int number = 0;  // one-based, in the level order
        std::string name;
        bool tutorial = false;
        LevelFacts facts;
        int runs = 0;
        int timeouts = 0;  // runs that did not end within the time limit
        std::vector<bot::LevelRecord> records;
    };

    void Add(Row row) { _rows.push_back(std::move(row)); }
    std::string Markdown() const;
    // How many levels fall in each band of win rate, in one line.
    std::string Summary() const;
    std::vector<CurvePoint> Curve() const;

private:
    std::vector<Row> _rows;
};

}  // namespace levels
