#pragma once

#include <string_view>

namespace engine {
class Button;
}

namespace game {

// Why a tap on a slot did or did not reach it.
enum class SlotTap {
    Tapped,
    NoSlot,      // the board has no slot with that number, or there is no board
    Finished,    // the level is won or lost
    Restricted,  // blocks are still moving: taps wait 0.3 s after a move
    Covered,     // a menu or panel lies over the slot, so a tap there would land on it
};

std::string_view SlotTapName(SlotTap tap);

// What a tap does, for players who do not point: the keys and the page's accessible mirror both come
// through here, so each does exactly what the same tap would.
class PlayerCommands {
public:
    // Taps slot `index` of the current board, in board order (the front row left to right as the player
    // sees it, then the back row): the slot's own tap handler, with its guard. Hides the first hints, as
    // a touch on the board does.
    static SlotTap TapSlot(int index);
    // Clicks the button when a tap at its centre would: it is active and interactable, and nothing drawn
    // over it takes the press first. False when it would not.
    static bool Press(engine::Button& button);
    // The same for a button named by its path below its canvas, as the dump's ui.layout names controls
    // ("HUD/AddBlockButton", "LevelEnd/WinScreen/ContinueButton").
    static bool Press(std::string_view control);
    // What the first touch on the board does to the start-of-level hints.
    static void HideFirstHints();
};

}  // namespace game
