#pragma once

namespace game {

// What a tap or an undo did on the board, for players who follow it by ear. Slots are numbered in board
// order from 0.
struct BoardNews {
    enum class Kind {
        PutDown,     // the lifted run went back where it was (`from`)
        Moved,       // `count` blocks went from `from` onto `to`
        WrongColor,  // the run of `from` may not go onto `to`, whose top is another colour
        NoRoom,      // `to` has no free place for the run of `from`
        TookBack,    // an undo: `count` blocks went back from `from` to `to`
        Dealt,       // the add-block button dealt new blocks
    };
    Kind kind = Kind::PutDown;
    int from = -1;
    int to = -1;
    int count = 0;
};

}  // namespace game
