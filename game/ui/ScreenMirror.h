#pragma once

#include <string>
#include <vector>

namespace game {

// The screen as a screen reader offers it, in the chosen language: the texts a player reads, the board's
// slots in board order (while the level is played) and the buttons on the screen, each with the words a
// sighted player would read off it. The page keeps its accessible mirror in step with this.
struct ScreenMirror {
    struct Slot {
        std::string label;
        bool selected = false;
    };
    struct Button {
        std::string control;  // its path below its canvas, as PlayerCommands::Press names it
        std::string label;
        bool interactable = true;
        // A switch's state (-1: not a switch), and whether a menu button's menu is open (-1: none).
        int pressed = -1;
        int expanded = -1;
    };
    std::vector<std::string> texts;
    std::vector<Slot> slots;
    std::vector<Button> buttons;

    static ScreenMirror Describe();
};

}  // namespace game
