/*
 * Builds upwards from cone to scoop to cherry, decorating each part before the next is added. That
 * order matters because the recolours select by position, not by material: waffle lines drawn
 * later would cross the scoop, and sprinkles could land on the cherry.
 */
#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A waffle cone with a strawberry scoop, sprinkles and a cherry.
engine::VoxModel MakeIceCream() {
    enum : std::uint8_t { kWaffle = 1, kWaffleLine, kScoop, kSprinkleA, kSprinkleB, kCherry, kStalk };
    VoxelSculpture s(9, 15, 9,
                     {Rgb(0xF2B35E), Rgb(0xC9803A), Rgb(0xFF8FB8), Rgb(0xFFFFFF), Rgb(0x4FC3F7),
                      Rgb(0xE3172F), Rgb(0x6B8E23)});
    s.Column(4, 4, 0, 7, 0.6f, 3.2f, kWaffle);
    s.Recolor([](float x, float y, float z) { return static_cast<int>(x + y + z) % 3 == 0; }, kWaffleLine);
    s.Ellipsoid(4, 9.5f, 4, 3.7f, 3.0f, 3.7f, kScoop);
    s.Fill(
        [](float x, float y, float z) {
            const float dx = (x - 4) / 3.9f, dz = (z - 4) / 3.9f;
            // A single layer at y = 8, wider than the ellipsoid is there, forms the scoop's
            // overhanging rim.
            return y >= 8 && y <= 8 && dx * dx + dz * dz <= 1.0f;
        },
        kScoop);
    s.Recolor([](float x, float y, float z) { return y >= 10 && CellNoise(x, y, z, 3) < 0.12f; }, kSprinkleA);
    // Where both noise tests pass, this second sprinkle colour wins.
    s.Recolor([](float x, float y, float z) { return y >= 10 && CellNoise(x, y, z, 4) < 0.10f; }, kSprinkleB);
    s.Ellipsoid(4, 13, 4, 1.1f, 1.1f, 1.1f, kCherry);
    s.Box(4, 14, 4, 4, 14, 4, kStalk);
    return s.ToModel();
}

}  // namespace voxgen
