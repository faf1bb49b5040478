/*
 * Holds the fixed list of levels as plain recipes, built on the first request and shared from then
 * on. Down the list the number of colours grows from 2 to 8 and the number of slots from 4 to 8,
 * neither ever falling. Models recur under different level names, with other colours and often
 * another height.
 */
#include "tools/levelgen/LevelCatalog.h"

namespace levelgen {
namespace {

// Block colours far enough apart in hue and lightness to tell at a glance on a phone.
const std::string kRed = "#F2545BFF";
// These strings are set up during program start, so the table that copies them must first be
// requested after that, for instance from main.
const std::string kOrange = "#FF9F1CFF";
const std::string kYellow = "#FFD23FFF";
const std::string kGreen = "#43C45EFF";
const std::string kTeal = "#1FC8C8FF";
const std::string kBlue = "#3A7BFFFF";
const std::string kPurple = "#9B5DE5FF";
const std::string kPink = "#FF70C8FF";

// Five int parameters stand in a row, and the compiler will not notice if two are swapped; check a
// new entry against the column headings of the table.
LevelRecipe Level(std::string name, std::string model, std::vector<std::string> colors, int slots,
                  int capacity, int initialBlocks, int addBlockCount, int targetClears, double modelHeight) {
    // The values are matched by position, so they must follow the order of the members in
    // LevelRecipe.
    return {std::move(name), std::move(model), std::move(colors), slots,       capacity,
            initialBlocks,   addBlockCount,    targetClears,      modelHeight, false};
}

// Works on its own copy and returns it, so it can wrap a Level entry right inside the table.
LevelRecipe Tutorial(LevelRecipe recipe) {
    recipe.tutorial = true;
    return recipe;
}

}  // namespace

// The reference stays valid until the program ends. Some relations hold in all rows and are worth
// keeping in new ones: there are never more colours than slots, and initialBlocks plus
// addBlockCount never exceeds capacity, as in Rocket with 3 + 2 = 5. No row goes beyond 8 slots,
// which BoardLayout::For sets out as two full rows of four.
const std::vector<LevelRecipe>& LevelRecipes() {
    // clang-format off
    static const std::vector<LevelRecipe> recipes = {
        //                 name                model           colours                                                     slots places dealt add clears height
        Tutorial(Level("Mushroom", "mushroom", {kRed, kBlue}, 4, 4, 2, 1, 10, 5.0)),
        Tutorial(Level("Mug", "mug", {kYellow, kPurple}, 4, 4, 2, 1, 11, 4.5)),
        Level("Ice Cream", "ice_cream", {kPink, kTeal, kOrange}, 4, 4, 2, 1, 10, 6.0),
        Level("Apple Tree", "tree", {kGreen, kRed, kBlue}, 5, 4, 2, 1, 11, 6.0),
        Level("Clownfish", "fish", {kOrange, kBlue, kYellow}, 5, 4, 3, 1, 11, 5.0),
        Level("Rubber Duck", "duck", {kYellow, kBlue, kRed, kGreen}, 6, 4, 2, 1, 11, 5.5),
        Level("Toadstool Grove", "mushroom", {kPurple, kOrange, kTeal, kPink}, 6, 4, 3, 1, 13, 6.5),
        Level("Cottage", "house", {kRed, kTeal, kYellow, kPurple}, 6, 5, 3, 1, 12, 6.0),
        Level("Tabby Cat", "cat", {kOrange, kBlue, kGreen, kPink, kRed}, 6, 4, 2, 1, 12, 6.5),
        Level("Red Car", "car", {kRed, kBlue, kYellow, kGreen, kPurple}, 7, 4, 2, 1, 12, 5.0),
        Level("Cocoa Mug", "mug", {kTeal, kPink, kOrange, kBlue, kGreen}, 7, 5, 3, 1, 13, 5.5),
        Level("Rocket", "rocket", {kBlue, kRed, kYellow, kPurple, kTeal}, 7, 5, 3, 2, 13, 7.0),
        Level("Orchard", "tree", {kGreen, kOrange, kPink, kBlue, kYellow, kRed}, 7, 5, 3, 1, 13, 7.0),
        Level("Lighthouse", "lighthouse", {kRed, kTeal, kYellow, kPurple, kGreen, kOrange}, 8, 5, 3, 1, 14, 7.0),
        Level("Reef Fish", "fish", {kPink, kGreen, kBlue, kOrange, kPurple, kRed}, 8, 5, 3, 2, 14, 5.5),
        Level("Duck Pond", "duck", {kTeal, kYellow, kRed, kPurple, kOrange, kBlue, kGreen}, 8, 4, 2, 1, 14, 6.0),
        Level("Sports Car", "car", {kPurple, kGreen, kOrange, kPink, kBlue, kYellow, kRed}, 8, 5, 3, 1, 15, 5.5),
        Level("Moon Rocket", "rocket", {kTeal, kOrange, kPink, kGreen, kRed, kBlue, kYellow}, 8, 5, 2, 2, 15, 7.5),
        Level("Night Lighthouse", "lighthouse", {kBlue, kPink, kGreen, kOrange, kYellow, kPurple, kRed}, 8, 5, 3, 2, 15, 7.5),
        Level("Castle Tower", "castle_tower", {kRed, kYellow, kBlue, kGreen, kPurple, kTeal, kOrange, kPink}, 8, 5, 2, 1, 15, 7.5),
    };
    // clang-format on
    return recipes;
}

}  // namespace levelgen
