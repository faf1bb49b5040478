/*
 * Pairs each UI icon's file name with the function that draws it. The table holds only function
 * pointers, so an icon is drawn when the caller runs make, and static storage keeps the returned
 * span valid.
 */
#include "tools/icongen/IconCatalog.h"

#include "tools/icongen/Icons.h"

namespace icongen {

std::span<const IconRecipe> IconRecipes() {
    static constexpr IconRecipe kRecipes[] = {
        {"money", MakeMoney},        {"hand", MakeHand},           {"star_outline", MakeStarOutline},
        {"star_fill", MakeStarFill}, {"gear", MakeGear},           {"sound_on", MakeSoundOn},
        {"sound_off", MakeSoundOff}, {"vibration", MakeVibration}, {"vibration_off", MakeVibrationOff},
        {"upgrade", MakeUpgrade},    {"restart", MakeRestart},     {"plus", MakePlus},
        {"panel", MakePanel},        {"symbols", MakeSymbols},    {"motion", MakeMotion},
    };
    return kRecipes;
}

}  // namespace icongen
