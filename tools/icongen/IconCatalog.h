#pragma once

#include <span>

#include "tools/icongen/IconCanvas.h"

namespace icongen {

struct IconRecipe {
    const char* name;  // file name without ".png"
    IconCanvas (*make)();
};

// Every icon the game's UI uses.
std::span<const IconRecipe> IconRecipes();

}  // namespace icongen
