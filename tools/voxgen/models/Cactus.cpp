#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A cactus in a terracotta pot, two arms raised, a pink flower on top.
engine::VoxModel MakeCactus() {
    enum : std::uint8_t { kPot = 1, kRim, kSoil, kCactus, kRib, kFlower, kCentre };
    VoxelSculpture s(15, 20, 9,
                     {Rgb(0xD9703C), Rgb(0xB85A2E), Rgb(0x5A3A22), Rgb(0x3FA34D), Rgb(0x2E7D3A),
                      Rgb(0xFF6FB0), Rgb(0xFFE14D)});
    constexpr float kC = 7;
    s.Column(kC, 4, 0, 4, 3.0f, 3.8f, kPot);
    s.Column(kC, 4, 5, 5, 4.2f, 4.2f, kRim);
    s.Column(kC, 4, 5, 5, 3.2f, 3.2f, kSoil);
    s.Column(kC, 4, 5, 17, 2.2f, 2.2f, kCactus);
    s.Ellipsoid(kC, 17, 4, 2.2f, 1.5f, 2.2f, kCactus);
    // Arms: out to each side, then up.
    s.Box(2, 9, 3, 5, 10, 5, kCactus);
    s.Box(2, 9, 3, 3, 14, 5, kCactus);
    s.Box(9, 11, 3, 12, 12, 5, kCactus);
    s.Box(11, 11, 3, 12, 15, 5, kCactus);
    s.Recolor(
        [](float x, float y, float z) {
            return y >= 6 && static_cast<int>(x + z) % 2 == 0 && y != 17 && CellNoise(x, y, z, 9) < 0.5f;
        },
        kRib);
    s.Box(6, 19, 3, 8, 19, 5, kFlower);
    s.Box(7, 19, 4, 7, 19, 4, kCentre);
    return s.ToModel();
}

}  // namespace voxgen
