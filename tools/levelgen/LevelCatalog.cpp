/*
 * Holds the hand-tuned list of levels, each row giving a title, a model, the block colours and the
 * numbers that shape the puzzle. Rows go through Level, which fills a LevelRecipe by position, and
 * the first two also through Tutorial, which sets their flag. LevelRecipes builds the list on its
 * first call and hands out the same vector from then on. That first call must come after this
 * file's colour strings are constructed, so it belongs in code run from main, not in another
 * file's static initialiser.
 */
#include "tools/levelgen/LevelCatalog.h"

#include "game/puzzle/BlockPalette.h"

namespace levelgen {
namespace {

// The block colours, named where the game keeps their spoken names.
const std::string kRed{game::kRed.hex};
// Rows name these constants instead of spelling out hex text, so a colour changed in the game's
// palette reaches every level that uses it. They are std::string because Level takes a vector of
// strings, and each row gets its own copies.
const std::string kOrange{game::kOrange.hex};
const std::string kYellow{game::kYellow.hex};
const std::string kGreen{game::kGreen.hex};
const std::string kSky{game::kSky.hex};
const std::string kBlue{game::kBlue.hex};
const std::string kPink{game::kPink.hex};
// Slate closes the ring the rows take their colours from: red, blue, yellow, green, sky, orange,
// pink, slate, then red again. Ice Cream, for one, wraps round the end with pink, slate, red.
const std::string kSlate{game::kSlate.hex};

// Five ints stand side by side here, so two swapped numbers in a row still compile; check a new
// row against the column heads of the table. The Mushroom row reads as 4 slots of 4 places, 2
// blocks dealt, 1 added, 10 clears and a model 5.0 high.
LevelRecipe Level(std::string name, std::string model, std::vector<std::string> colors, int slots,
                  int capacity, int initialBlocks, int addBlockCount, int targetClears, double modelHeight) {
    // The values fill LevelRecipe in the order its members are declared, so reordering that struct
    // means reordering this list. The closing false makes a level an ordinary one unless Tutorial
    // wraps it.
    return {std::move(name), std::move(model), std::move(colors), slots,       capacity,
            initialBlocks,   addBlockCount,    targetClears,      modelHeight, false};
}

// Works on its own copy of the recipe and returns it, so a row can wrap Level in place and the
// table needs no extra column for the flag.
LevelRecipe Tutorial(LevelRecipe recipe) {
    recipe.tutorial = true;
    return recipe;
}

}  // namespace

// The rows keep a pattern worth holding to when one is added or moved. Each takes a run of
// neighbours from the colour ring and starts three places after the row before: red, green, pink,
// blue and so on. No row has more colours than slots. Slots stay at 8 or fewer and places at 5 or
// fewer, the limits of BoardLayout: nine slots would put five lanes in a row at a pitch of 1.3 * 4
// / 5 = 1.04, less than the lane width of 1.1. The "hard" remarks are not data, so no code can
// read them.
const std::vector<LevelRecipe>& LevelRecipes() {
    // clang-format off
    static const std::vector<LevelRecipe> recipes = {
        //                 name                model           colours                                                     slots places dealt add clears height
        Tutorial(Level("Mushroom", "mushroom", {kRed, kBlue}, 4, 4, 2, 1, 10, 5.0)),
        Tutorial(Level("Mug", "mug", {kGreen, kSky}, 4, 4, 2, 1, 11, 4.5)),
        Level("Ice Cream", "ice_cream", {kPink, kSlate, kRed}, 5, 4, 2, 1, 10, 6.0),
        Level("Apple Tree", "tree", {kBlue, kYellow, kGreen}, 5, 4, 2, 1, 11, 6.0),
        Level("Clownfish", "fish", {kSky, kOrange, kPink, kSlate}, 5, 4, 2, 1, 11, 5.0),
        Level("Sunflower", "sunflower", {kSlate, kRed, kBlue, kYellow}, 6, 4, 2, 1, 11, 6.5),
        Level("Frog", "frog", {kYellow, kGreen, kSky, kOrange}, 6, 4, 3, 1, 11, 4.5),
        Level("Cottage", "house", {kOrange, kPink, kSlate, kRed}, 5, 4, 3, 1, 11, 6.0),  // hard
        Level("Cactus", "cactus", {kRed, kBlue, kYellow, kGreen}, 6, 5, 3, 1, 12, 6.0),
        Level("Sailboat", "sailboat", {kGreen, kSky, kOrange, kPink, kSlate}, 7, 4, 2, 1, 12, 6.0),
        Level("Rubber Duck", "duck", {kPink, kSlate, kRed, kBlue, kYellow, kGreen}, 7, 4, 2, 1, 12, 5.5),
        Level("Penguin", "penguin", {kBlue, kYellow, kGreen}, 5, 4, 3, 1, 12, 6.0),
        Level("Piglet", "pig", {kSky, kOrange, kPink, kSlate}, 5, 4, 3, 1, 12, 5.0),  // hard
        Level("Strawberry", "strawberry", {kSlate, kRed, kBlue, kYellow, kGreen}, 7, 5, 3, 1, 12, 6.0),
        Level("Donut", "donut", {kYellow, kGreen, kSky, kOrange, kPink}, 6, 4, 2, 1, 12, 5.5),
        Level("Tabby Cat", "cat", {kOrange, kPink, kSlate, kRed, kBlue, kYellow}, 7, 5, 3, 1, 12, 6.5),
        Level("Red Car", "car", {kRed, kBlue, kYellow, kGreen, kSky, kOrange, kPink, kSlate}, 8, 4, 2, 1, 12, 5.0),
        Level("Rocket", "rocket", {kGreen, kSky, kOrange, kPink, kSlate, kRed, kBlue}, 8, 5, 3, 2, 13, 7.0),  // hard
        Level("Birthday Cake", "cake", {kPink, kSlate, kRed, kBlue, kYellow}, 6, 5, 2, 1, 12, 5.5),
        Level("School Bus", "bus", {kBlue, kYellow, kGreen, kSky, kOrange, kPink, kSlate}, 8, 4, 2, 1, 12, 5.0),
        Level("Burger", "burger", {kSky, kOrange, kPink, kSlate}, 6, 5, 3, 2, 12, 5.0),
        Level("Balloon", "balloon", {kSlate, kRed, kBlue, kYellow}, 5, 5, 3, 1, 12, 7.0),
        Level("Lighthouse", "lighthouse", {kYellow, kGreen, kSky, kOrange, kPink, kSlate, kRed}, 8, 5, 3, 2, 13, 7.0),  // hard
        Level("Toadstool Grove", "mushroom", {kOrange, kPink, kSlate, kRed, kBlue, kYellow}, 8, 5, 3, 1, 13, 6.5),
        Level("Castle Tower", "castle_tower", {kRed, kBlue, kYellow, kGreen}, 5, 5, 2, 1, 13, 7.0),
        Level("Pond Frog", "frog", {kGreen, kSky, kOrange, kPink}, 6, 4, 3, 1, 13, 5.0),
        Level("Cocoa Mug", "mug", {kPink, kSlate, kRed, kBlue, kYellow, kGreen}, 7, 4, 2, 1, 13, 5.5),
        Level("Reef Fish", "fish", {kBlue, kYellow, kGreen, kSky, kOrange, kPink, kSlate, kRed}, 8, 5, 2, 1, 13, 5.5),  // hard
        Level("Orchard", "tree", {kSky, kOrange, kPink, kSlate, kRed, kBlue}, 7, 5, 2, 1, 13, 7.0),
        Level("Ice Cream Cone", "ice_cream", {kSlate, kRed, kBlue, kYellow, kGreen}, 7, 4, 2, 1, 13, 6.5),
        Level("Emperor Penguin", "penguin", {kYellow, kGreen, kSky, kOrange, kPink, kSlate}, 7, 5, 3, 1, 13, 6.5),
        Level("Desert Cactus", "cactus", {kOrange, kPink, kSlate, kRed, kBlue, kYellow}, 8, 5, 3, 2, 13, 6.5),
        Level("Race Car", "car", {kRed, kBlue, kYellow, kGreen, kSky}, 6, 5, 3, 2, 13, 5.5),  // hard
        Level("Wild Strawberry", "strawberry", {kGreen, kSky, kOrange, kPink, kSlate, kRed, kBlue}, 8, 5, 3, 1, 13, 6.0),
        Level("Sugar Donut", "donut", {kPink, kSlate, kRed, kBlue}, 5, 4, 2, 1, 13, 6.0),
        Level("Harbour Sail", "sailboat", {kBlue, kYellow, kGreen, kSky, kOrange, kPink, kSlate, kRed}, 8, 4, 2, 1, 13, 6.5),
        Level("Farm Pig", "pig", {kSky, kOrange, kPink, kSlate, kRed, kBlue}, 8, 5, 3, 2, 13, 5.5),
        Level("Moon Rocket", "rocket", {kSlate, kRed, kBlue, kYellow, kGreen}, 6, 5, 3, 2, 14, 7.0),  // hard
        Level("Sunny Garden", "sunflower", {kYellow, kGreen, kSky, kOrange, kPink}, 7, 5, 3, 1, 14, 7.0),
        Level("Duck Pond", "duck", {kOrange, kPink, kSlate, kRed, kBlue, kYellow, kGreen}, 8, 4, 2, 1, 14, 6.0),
        Level("Ginger Cat", "cat", {kRed, kBlue, kYellow, kGreen}, 6, 5, 3, 2, 14, 7.0),
        Level("Party Cake", "cake", {kGreen, kSky, kOrange, kPink}, 5, 5, 3, 1, 14, 6.0),
        Level("Night Lighthouse", "lighthouse", {kPink, kSlate, kRed, kBlue, kYellow, kGreen, kSky, kOrange}, 8, 5, 2, 1, 15, 7.0),  // hard
        Level("Double Burger", "burger", {kBlue, kYellow, kGreen, kSky, kOrange, kPink}, 8, 5, 3, 1, 14, 5.5),
        Level("City Bus", "bus", {kSky, kOrange, kPink, kSlate, kRed}, 6, 5, 2, 1, 14, 5.5),
        Level("Sky Balloon", "balloon", {kSlate, kRed, kBlue}, 5, 4, 3, 1, 14, 7.0),
        Level("Fairy Cottage", "house", {kYellow, kGreen, kSky, kOrange, kPink, kSlate}, 7, 5, 3, 1, 14, 6.5),
        Level("Castle Keep", "castle_tower", {kOrange, kPink, kSlate, kRed, kBlue, kYellow, kGreen}, 8, 5, 3, 2, 15, 7.0),  // hard
        Level("Red Mushroom", "mushroom", {kRed, kBlue, kYellow, kGreen, kSky, kOrange}, 7, 5, 2, 1, 14, 6.0),
        Level("Tea Time Mug", "mug", {kGreen, kSky, kOrange, kPink}, 6, 4, 2, 1, 14, 6.0),
        Level("Big Strawberry", "strawberry", {kPink, kSlate, kRed, kBlue, kYellow, kGreen}, 7, 4, 2, 1, 14, 6.5),
        Level("Goldfish", "fish", {kBlue, kYellow, kGreen, kSky, kOrange, kPink, kSlate, kRed}, 8, 4, 2, 1, 14, 6.0),
        Level("Tree Frog", "frog", {kSky, kOrange, kPink, kSlate}, 5, 4, 3, 1, 13, 5.5),  // hard
        Level("Ice Cream Tower", "ice_cream", {kSlate, kRed, kBlue, kYellow, kGreen, kSky, kOrange}, 8, 5, 3, 1, 15, 7.0),
        Level("Sea Penguin", "penguin", {kYellow, kGreen, kSky, kOrange}, 6, 5, 3, 1, 15, 6.5),
        Level("Sailing Race", "sailboat", {kOrange, kPink, kSlate, kRed, kBlue, kYellow}, 7, 5, 3, 1, 15, 7.0),
        Level("Donut Box", "donut", {kRed, kBlue, kYellow, kGreen, kSky, kOrange}, 8, 5, 3, 2, 15, 6.0),
        Level("Stone Castle", "castle_tower", {kGreen, kSky, kOrange, kPink, kSlate, kRed, kBlue}, 8, 5, 3, 2, 15, 7.0),  // hard
        Level("Cactus Bloom", "cactus", {kPink, kSlate, kRed, kBlue, kYellow}, 7, 5, 3, 1, 15, 7.0),
        Level("Golden Sunflower", "sunflower", {kBlue, kYellow, kGreen, kSky, kOrange, kPink}, 7, 5, 3, 1, 15, 7.0),
    };
    // clang-format on
    return recipes;
}

}  // namespace levelgen
