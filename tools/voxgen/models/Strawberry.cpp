#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A big red strawberry, point down, with yellow seeds and a green crown of leaves.
engine::VoxModel MakeStrawberry() {
    enum : std::uint8_t { kBerry = 1, kDark, kSeed, kLeaf, kStalk };
    VoxelSculpture s(13, 16, 13, {Rgb(0xF2303C), Rgb(0xC8102E), Rgb(0xFFE066), Rgb(0x3DAA3A), Rgb(0x2A7A2A)});
    // Round at the top, tapering to a blunt point at the bottom.
    s.Fill(
        [](float x, float y, float z) {
            const float r = y >= 9 ? 6.0f - (y - 9) * (y - 9) * 0.12f : 1.2f + y * 0.55f;
            return y <= 13 && (x - 6) * (x - 6) + (z - 6) * (z - 6) <= r * r;
        },
        kBerry);
    s.Recolor([](float x, float y, float z) { return CellNoise(x, y, z, 11) < 0.2f; }, kDark);
    s.Recolor(
        [](float x, float y, float z) {
            return (static_cast<int>(x + y + z) % 4 == 0) && (static_cast<int>(y) % 2 == 0);
        },
        kSeed);
    // The crown: leaves lying out flat like a star, and a stalk.
    s.Fill(
        [](float x, float y, float z) {
            const float dx = x - 6, dz = z - 6;
            const bool arm = std::abs(dx) <= 0.6f || std::abs(dz) <= 0.6f || std::abs(dx - dz) <= 0.6f ||
                             std::abs(dx + dz) <= 0.6f;
            return y == 14 && arm && dx * dx + dz * dz <= 30;
        },
        kLeaf);
    s.Box(6, 13, 6, 6, 15, 6, kStalk);
    return s.ToModel();
}

}  // namespace voxgen
