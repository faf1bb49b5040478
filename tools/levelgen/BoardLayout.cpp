#include "tools/levelgen/BoardLayout.h"

#include <algorithm>

namespace levelgen {

BoardLayout BoardLayout::For(int slotCount, int capacity) {
    BoardLayout layout;
    const int rows = slotCount <= kMaxPerRow ? 1 : 2;
    const int frontCount = (slotCount + rows - 1) / rows;
    layout.laneLength = static_cast<float>(capacity) * kSpacing + 2 * kLaneMargin;
    const float rowsDepth =
        static_cast<float>(rows) * layout.laneLength + static_cast<float>(rows - 1) * kRowGap;
    for (int row = 0; row < rows; ++row) {
        const int count = row == 0 ? frontCount : slotCount - frontCount;
        // Fewer lanes spread over the width of kMaxPerRow.
        const float pitch = kPitch * static_cast<float>(kMaxPerRow) / static_cast<float>(std::max(count, 1));
        if (row == 0) layout.pitch = pitch;
        const float laneStart = kNearZ + static_cast<float>(row) * (layout.laneLength + kRowGap);
        for (int i = 0; i < count; ++i) {
            // The player looks along +z, so world -x is to the right: the first slot is the leftmost.
            const float x = (0.5f * static_cast<float>(count - 1) - static_cast<float>(i)) * pitch;
            layout.slots.push_back({x, laneStart + kLaneMargin + 0.5f * kSpacing});
        }
    }
    layout.depth = rowsDepth + 0.6f;
    layout.centerZ = kNearZ + 0.5f * rowsDepth;
    return layout;
}

}  // namespace levelgen
