#pragma once

#include "tools/icongen/IconCanvas.h"

namespace icongen {

// White button glyphs with a soft shadow, to sit on coloured buttons (GlyphIcons.cpp).
IconCanvas MakePlus();
IconCanvas MakeUpgrade();
IconCanvas MakeRestart();
IconCanvas MakeGear();
IconCanvas MakeSoundOn();
IconCanvas MakeSoundOff();
IconCanvas MakeVibration();
IconCanvas MakeVibrationOff();
IconCanvas MakeSymbols();
IconCanvas MakeMotion();

// Full-colour pictures and the panel (ColourIcons.cpp).
IconCanvas MakeMoney();
IconCanvas MakeStarOutline();
IconCanvas MakeStarFill();
IconCanvas MakeHand();
IconCanvas MakePanel();

}  // namespace icongen
