#pragma once

#include <string>
#include <vector>

#include "tools/levels/ColourDistance.h"

namespace levels {

// Block colours that share a level must stay apart for every player: kMinNormal in CIEDE2000 with
// normal vision, kMinSimulated under simulated deuteranopia and protanopia.
class PaletteCheck {
public:
    static constexpr double kMinNormal = 15;
    static constexpr double kMinSimulated = 10;

    struct Pair {
        Vision vision = Vision::Normal;
        std::string a;
        std::string b;
        double distance = 0;
    };

    static double Minimum(Vision vision);
    // The closest pair of `palette` for each vision, in the order of kVisions; empty with fewer than two
    // colours or any colour that does not read.
    static std::vector<Pair> ClosestPairs(const std::vector<std::string>& palette);
    // One line per pair below its minimum and per colour that does not read, each naming `level`.
    static std::vector<std::string> FindFaults(const std::string& level,
                                               const std::vector<std::string>& palette);
};

}  // namespace levels
