/*
 * Builds the cake upwards from its plate round the axis at x = z = 7, then decorates it. The icing
 * drips and the band recolour sponge that is already in place, and the candle is placed before its
 * stripe. The flame fills the top layer of the grid.
 */
#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A round birthday cake: chocolate sides, white icing dripping down, cherries and one lit candle.
engine::VoxModel MakeCake() {
    enum : std::uint8_t { kSponge = 1, kIcing, kCherry, kCandle, kStripe, kFlame, kPlate };
    VoxelSculpture s(15, 14, 15,
                     {Rgb(0x7B4A2E), Rgb(0xFFF8F0), Rgb(0xE5202E), Rgb(0x62B8FF), Rgb(0xFFFFFF),
                      Rgb(0xFFB020), Rgb(0xC9D3E0)});
    constexpr float kC = 7;
    s.Column(kC, kC, 0, 0, 7.2f, 7.2f, kPlate);
    s.Column(kC, kC, 1, 7, 6.0f, 6.0f, kSponge);
    s.Column(kC, kC, 8, 8, 6.2f, 6.2f, kIcing);
    // Drips of icing down the sides, of uneven lengths.
    s.Recolor(
        [](float x, float y, float z) {
            const float angle = std::atan2(z - kC, x - kC);
            // The absolute sine gives nine drips round the cake. Length runs from 1.5 to 4, so
            // icing reaches down to y = 7 between drips and to y = 4 at their longest.
            const float length = 1.5f + 2.5f * std::fabs(std::sin(angle * 4.5f));
            return y >= 8 - length;
        },
        kIcing);
    s.Recolor([](float, float y, float) { return y == 3; }, kIcing);
    for (const auto [x, z] : {std::array{3.0f, 7.0f},
                              {11.0f, 7.0f},
                              {7.0f, 3.0f},
                              {7.0f, 11.0f},
                              {4.5f, 10.0f},
                              {9.5f, 10.0f},
                              {4.5f, 4.0f},
                              {9.5f, 4.0f}}) {
        // A radius of 0.8 round a whole coordinate holds one cell, while a centre at 4.5 takes
        // both x = 4 and x = 5, so those cherries are two cells wide.
        s.Ellipsoid(x, 9, z, 0.8f, 0.8f, 0.8f, kCherry);
    }
    s.Box(7, 9, 7, 7, 12, 7, kCandle);
    s.Recolor(InBox(7, 10, 7, 7, 10, 7), kStripe);
    s.Box(7, 13, 7, 7, 13, 7, kFlame);
    return s.ToModel();
}

}  // namespace voxgen
