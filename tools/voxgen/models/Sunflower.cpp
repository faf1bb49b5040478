#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A sunflower in a blue pot: a tall stem with two leaves and a big yellow flower facing the player.
engine::VoxModel MakeSunflower() {
    enum : std::uint8_t { kPot = 1, kRim, kStem, kLeaf, kPetal, kPetalDark, kSeeds };
    VoxelSculpture s(15, 24, 7,
                     {Rgb(0x3A7BD5), Rgb(0x2A5AA0), Rgb(0x3F9A3A), Rgb(0x5CC24A), Rgb(0xFFD21F),
                      Rgb(0xF2A900), Rgb(0x6B3F1F)});
    constexpr float kC = 7;
    s.Column(kC, 3, 0, 3, 2.4f, 3.0f, kPot);
    s.Column(kC, 3, 4, 4, 3.3f, 3.3f, kRim);
    s.Box(7, 5, 3, 7, 16, 3, kStem);
    s.Ellipsoid(4.5f, 9, 3, 2.5f, 1.1f, 1.0f, kLeaf);
    s.Ellipsoid(9.5f, 12, 3, 2.5f, 1.1f, 1.0f, kLeaf);
    // The flower head: a disc of petals one cell thick, a raised brown centre.
    s.Fill(
        [](float x, float y, float z) {
            const float r = std::hypot(x - kC, y - 18);
            const float petal = 5.6f + 1.2f * std::cos(std::atan2(y - 18, x - kC) * 8);
            return z >= 3 && z <= 4 && r <= petal;
        },
        kPetal);
    s.Recolor(
        [](float x, float y, float) {
            return y >= 11 && std::hypot(x - kC, y - 18) >= 4.8f && CellNoise(x, y, 0, 4) < 0.4f;
        },
        kPetalDark);
    s.Fill([](float x, float y, float z) { return z >= 3 && z <= 5 && std::hypot(x - kC, y - 18) <= 3.2f; },
           kSeeds);
    return s.ToModel();
}

}  // namespace voxgen
