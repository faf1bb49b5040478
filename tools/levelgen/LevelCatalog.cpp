#include "tools/levelgen/LevelCatalog.h"

namespace levelgen {
namespace {

// Block colours that every player can tell apart, those with red-green colour blindness too: any two are at
// least 23 apart in CIEDE2000 and 15 under simulated deuteranopia and protanopia (the level check holds
// every level to 15 and 10). Okabe and Ito's palette for colour-blind readers, nudged to stand further
// apart, with a dark slate for black.
const std::string kRed = "#C64F0FFF";
const std::string kOrange = "#E09900FF";
const std::string kYellow = "#FFF339FF";
const std::string kGreen = "#069267FF";
const std::string kSky = "#65C3F8FF";
const std::string kBlue = "#0969AFFF";
const std::string kPink = "#C082A7FF";
const std::string kSlate = "#3B384DFF";

LevelRecipe Level(std::string name, std::string model, std::vector<std::string> colors, int slots,
                  int capacity, int initialBlocks, int addBlockCount, int targetClears, double modelHeight) {
    return {std::move(name), std::move(model), std::move(colors), slots,       capacity,
            initialBlocks,   addBlockCount,    targetClears,      modelHeight, false};
}

LevelRecipe Tutorial(LevelRecipe recipe) {
    recipe.tutorial = true;
    return recipe;
}

}  // namespace

const std::vector<LevelRecipe>& LevelRecipes() {
    // clang-format off
    static const std::vector<LevelRecipe> recipes = {
        //                 name                model           colours                                                     slots places dealt add clears height
        Tutorial(Level("Mushroom", "mushroom", {kRed, kBlue}, 4, 4, 2, 1, 10, 5.0)),
        Tutorial(Level("Mug", "mug", {kYellow, kSlate}, 4, 4, 2, 1, 11, 4.5)),
        Level("Ice Cream", "ice_cream", {kPink, kSky, kOrange}, 4, 4, 2, 1, 10, 6.0),
        Level("Apple Tree", "tree", {kGreen, kRed, kBlue}, 5, 4, 2, 1, 11, 6.0),
        Level("Clownfish", "fish", {kOrange, kBlue, kYellow}, 5, 4, 3, 1, 11, 5.0),
        Level("Rubber Duck", "duck", {kYellow, kBlue, kRed, kGreen}, 6, 4, 2, 1, 11, 5.5),
        Level("Toadstool Grove", "mushroom", {kSlate, kOrange, kSky, kPink}, 6, 4, 3, 1, 13, 6.5),
        Level("Cottage", "house", {kRed, kSky, kYellow, kSlate}, 6, 5, 3, 1, 12, 6.0),
        Level("Tabby Cat", "cat", {kOrange, kBlue, kGreen, kPink, kRed}, 6, 4, 2, 1, 12, 6.5),
        Level("Red Car", "car", {kRed, kBlue, kYellow, kGreen, kSlate}, 7, 4, 2, 1, 12, 5.0),
        Level("Cocoa Mug", "mug", {kSky, kPink, kOrange, kBlue, kGreen}, 7, 5, 3, 1, 13, 5.5),
        Level("Rocket", "rocket", {kBlue, kRed, kYellow, kSlate, kSky}, 7, 5, 3, 2, 13, 7.0),
        Level("Orchard", "tree", {kGreen, kOrange, kPink, kBlue, kYellow, kRed}, 7, 5, 3, 1, 13, 7.0),
        Level("Lighthouse", "lighthouse", {kRed, kSky, kYellow, kSlate, kGreen, kOrange}, 8, 5, 3, 1, 14, 7.0),
        Level("Reef Fish", "fish", {kPink, kGreen, kBlue, kOrange, kSlate, kRed}, 8, 5, 3, 2, 14, 5.5),
        Level("Duck Pond", "duck", {kSky, kYellow, kRed, kSlate, kOrange, kBlue, kGreen}, 8, 4, 2, 1, 14, 6.0),
        Level("Sports Car", "car", {kSlate, kGreen, kOrange, kPink, kBlue, kYellow, kRed}, 8, 5, 3, 1, 15, 5.5),
        Level("Moon Rocket", "rocket", {kSky, kOrange, kPink, kGreen, kRed, kBlue, kYellow}, 8, 5, 2, 2, 15, 7.5),
        Level("Night Lighthouse", "lighthouse", {kBlue, kPink, kGreen, kOrange, kYellow, kSlate, kRed}, 8, 5, 3, 2, 15, 7.5),
        Level("Castle Tower", "castle_tower", {kRed, kYellow, kBlue, kGreen, kSlate, kSky, kOrange, kPink}, 8, 5, 2, 1, 15, 7.5),
    };
    // clang-format on
    return recipes;
}

}  // namespace levelgen
