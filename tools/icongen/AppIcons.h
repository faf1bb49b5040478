#pragma once

#include <span>

#include "tools/icongen/IconCanvas.h"

namespace icongen {

// The game's icon on a home screen: a stack of coloured blocks on the game's blue.
enum class AppIconShape {
    // A rounded square with clear corners, for browsers that show the icon as it is.
    Rounded,
    // The blue fills the square and the stack stays inside the middle 80 %, for launchers that cut their
    // own shape out of it (maskable icons) and for iOS, which rounds the corners itself.
    FullBleed,
};

struct AppIconRecipe {
    const char* name;  // file name without ".png"
    int size;          // pixels
    AppIconShape shape;
};

// The sizes home screens ask for: 192 and 512 (the web app manifest), 512 maskable, 180 for iOS.
std::span<const AppIconRecipe> AppIconRecipes();
IconCanvas MakeAppIcon(const AppIconRecipe& recipe);

}  // namespace icongen
