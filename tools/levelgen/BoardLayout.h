#pragma once

#include <vector>

namespace levelgen {

// Where the slots of a board stand. Slots are lanes lying on the board: each stack runs away from the
// player (who looks along +z) from its bottom place, side by side in one row, or in two rows once there
// are more than fit a phone's width. Every board is as wide as four lanes, a row of fewer lanes spreading
// them out, and starts at kNearZ, just above the HUD's buttons, so its near edge spans most of the
// screen's width whatever its size; the largest one reaches kFarZ, and the reward model stands behind
// kFarZ on every level.
struct BoardLayout {
    static constexpr float kSpacing = 1.0f;  // between neighbouring places of a stack
    static constexpr float kPitch = 1.3f;    // between the centres of neighbouring lanes
    static constexpr float kLaneWidth = 1.1f;
    static constexpr float kLaneMargin = 0.15f;  // lane floor beyond the first and last place
    static constexpr float kRowGap = 1.0f;
    static constexpr float kFarZ = 3.0f;
    static constexpr int kMaxPerRow = 4;
    static constexpr int kMaxCapacity = 5;
    // Where the lanes start: the largest board, two rows of kMaxCapacity places, ends at kFarZ.
    static constexpr float kNearZ = kFarZ - 2 * (kMaxCapacity * kSpacing + 2 * kLaneMargin) - kRowGap;
    static constexpr float kWidth = kMaxPerRow * kPitch + 0.7f;  // of every board's base

    struct Place {
        float x = 0;
        float z = 0;  // the centre of the slot's bottom place
    };

    std::vector<Place> slots;  // front row left to right as the player sees it, then the back row
    float laneLength = 0;
    float pitch = kPitch;  // between lane centres in the fullest row
    float depth = 0;       // of the board's base
    float centerZ = 0;

    static BoardLayout For(int slotCount, int capacity);
};

}  // namespace levelgen
