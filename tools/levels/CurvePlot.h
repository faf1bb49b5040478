#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace levels {

// One level's point of the difficulty curve.
struct CurvePoint {
    int level = 0;           // one-based
    double winRate = 0;      // 0..1
    double gameSeconds = 0;  // mean per run
};

// Draws the win rate (bars, coloured by band) and the mean game time (a line) over the level number, with
// the bands' limits as guides, and writes it as a PNG. Returns an error line, or empty on success.
std::string WriteCurvePlot(const std::vector<CurvePoint>& points, const std::filesystem::path& path);

}  // namespace levels
