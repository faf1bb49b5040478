/*
 * Compares a palette's colours pair by pair as each vision sees them. AllPairs computes the
 * distances for both public checks: ClosestPairs keeps the smallest per vision, and FindFaults
 * reports those under the minimum. One unreadable colour leaves AllPairs without a result, so
 * neither check then works from a partial palette.
 */
#include "tools/levels/PaletteCheck.h"

#include <cstdio>
#include <optional>

namespace levels {
namespace {

std::string Describe(const PaletteCheck::Pair& pair) {
    char text[160];
    std::snprintf(text, sizeof(text), "%s and %s are %.1f apart with %s (at least %.0f)", pair.a.c_str(),
                  pair.b.c_str(), pair.distance, VisionName(pair.vision), PaletteCheck::Minimum(pair.vision));
    return text;
}

// Every pair of the palette in every vision, or nothing when a colour does not read.
std::optional<std::vector<PaletteCheck::Pair>> AllPairs(const std::vector<std::string>& palette) {
    std::vector<Rgb> colours;
    for (const std::string& text : palette) {
        const std::optional<Rgb> colour = ParseHexColour(text);
        if (!colour) return std::nullopt;
        colours.push_back(*colour);
    }
    // Pairs of one vision stand together, which ClosestPairs relies on. Starting j after i takes
    // each pair once and no colour with itself: four colours make six pairs a vision.
    std::vector<PaletteCheck::Pair> pairs;
    for (Vision vision : kVisions) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            for (std::size_t j = i + 1; j < colours.size(); ++j)
                pairs.push_back(
                    {vision, palette[i], palette[j], ColourDistance(colours[i], colours[j], vision)});
        }
    }
    return pairs;
}

}  // namespace

double PaletteCheck::Minimum(Vision vision) {
    return vision == Vision::Normal ? kMinNormal : kMinSimulated;
}

std::vector<PaletteCheck::Pair> PaletteCheck::ClosestPairs(const std::vector<std::string>& palette) {
    std::vector<Pair> closest;
    const auto pairs = AllPairs(palette);
    if (!pairs) return closest;
    for (const Pair& pair : *pairs) {
        // As the pairs are grouped by vision, the last entry is the only one to compare with; a
        // new vision starts a new entry. Distances 30, 12 and 20 leave 12, and on a tie the
        // earlier pair stays.
        if (closest.empty() || closest.back().vision != pair.vision) {
            closest.push_back(pair);
        } else if (pair.distance < closest.back().distance) {
            closest.back() = pair;
        }
    }
    return closest;
}

std::vector<std::string> PaletteCheck::FindFaults(const std::string& level,
                                                  const std::vector<std::string>& palette) {
    std::vector<std::string> faults;
    // Names the unreadable colours first, as the distances below cannot be had while there is one.
    for (const std::string& text : palette) {
        if (!ParseHexColour(text))
            faults.push_back(level + ": block colour \"" + text + "\" is not #RRGGBB[AA]");
    }
    const auto pairs = AllPairs(palette);
    if (!pairs) return faults;
    for (const Pair& pair : *pairs) {
        // A distance equal to the minimum passes. A pair 12 apart is a fault with normal vision,
        // where 15 is needed, but not in a simulated one, where 10 is enough.
        if (pair.distance < Minimum(pair.vision))
            faults.push_back(level + ": block colours " + Describe(pair));
    }
    return faults;
}

}  // namespace levels
