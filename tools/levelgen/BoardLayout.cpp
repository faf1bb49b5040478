/*
 * Sets out a board's lanes in one or two rows centred on x = 0 and kCenterZ, then sizes the base
 * around them.
 */
#include "tools/levelgen/BoardLayout.h"

#include <algorithm>

namespace levelgen {

BoardLayout BoardLayout::For(int slotCount, int capacity) {
    BoardLayout layout;
    const int rows = slotCount <= kMaxPerRow ? 1 : 2;
    // Rounds up, so the front row takes the odd slot: 7 slots give 4 in front and 3 behind.
    const int frontCount = (slotCount + rows - 1) / rows;
    const int widest = std::max(frontCount, slotCount - frontCount);
    layout.laneLength = static_cast<float>(capacity) * kSpacing + 2 * kLaneMargin;
    const float rowsDepth =
        static_cast<float>(rows) * layout.laneLength + static_cast<float>(rows - 1) * kRowGap;
    // Two rows of capacity 5 are 2 * 5.3 + 1 = 11.6 deep, running from -8.6 to 3.0, which is
    // kFarZ.
    const float nearZ = kCenterZ - 0.5f * rowsDepth;
    for (int row = 0; row < rows; ++row) {
        const int count = row == 0 ? frontCount : slotCount - frontCount;
        const float laneStart = nearZ + static_cast<float>(row) * (layout.laneLength + kRowGap);
        for (int i = 0; i < count; ++i) {
            // The player looks along +z, so world -x is to the right: the first slot is the leftmost.
            const float x = (0.5f * static_cast<float>(count - 1) - static_cast<float>(i)) * kPitch;
            layout.slots.push_back({x, laneStart + kLaneMargin + 0.5f * kSpacing});
        }
    }
    layout.width = static_cast<float>(widest) * kPitch + 0.5f;
    layout.depth = rowsDepth + 0.6f;
    layout.centerZ = kCenterZ;
    return layout;
}

}  // namespace levelgen
