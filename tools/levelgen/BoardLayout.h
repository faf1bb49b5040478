#pragma once

#include <vector>

namespace levelgen {

// Where the slots of a board stand. Slots are lanes lying on the board: each stack runs away from the
// player (who looks along +z) from its bottom place, side by side in one row, or in two rows once there
// are more than fit a phone's width. Every board is centred where the largest one fills the play view
// from just above the HUD's buttons to kFarZ, so smaller boards sit low, near the player's thumbs, and the
// reward model stands behind kFarZ on every level.
struct BoardLayout {
    static constexpr float kSpacing = 1.0f;  // between neighbouring places of a stack
    static constexpr float kPitch = 1.3f;    // between the centres of neighbouring lanes
    static constexpr float kLaneWidth = 1.1f;
    static constexpr float kLaneMargin = 0.15f;  // lane floor beyond the first and last place
    static constexpr float kRowGap = 1.0f;
    static constexpr float kFarZ = 3.0f;
    static constexpr float kCenterZ = -2.8f;
    static constexpr int kMaxPerRow = 4;

    struct Place {
        float x = 0;
        float z = 0;  // the centre of the slot's bottom place
    };

    std::vector<Place> slots;  // front row left to right as the player sees it, then the back row
    float laneLength = 0;
    float width = 0;  // of the board's base
    float depth = 0;
    float centerZ = 0;

    static BoardLayout For(int slotCount, int capacity);
};

}  // namespace levelgen
