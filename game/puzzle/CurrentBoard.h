#pragma once

namespace game {

class SlotController;

// The board of the level on screen, or nullptr between levels.
SlotController* CurrentBoard();

}  // namespace game
