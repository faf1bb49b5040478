/*
 * Builds the car from two boxes, body and cabin, then paints glass, bumpers and lights onto their
 * cells and adds the wheels last. Painting with Recolor keeps the outline unchanged, while the
 * wheels use Fill because they stick out beyond the body.
 */
#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A little red car driving to the right: round wheels, glass cabin, headlights.
engine::VoxModel MakeCar() {
    enum : std::uint8_t { kBody = 1, kGlass, kTyre, kHub, kLight, kTail, kBumper };
    VoxelSculpture s(20, 11, 11,
                     {Rgb(0xF0302E), Rgb(0x9BE3FF), Rgb(0x262626), Rgb(0xC9CED6), Rgb(0xFFE45C),
                      Rgb(0xB0001E), Rgb(0x8A9099)});
    s.Box(1, 2, 1, 18, 5, 9, kBody);
    s.Carve([](float x, float y, float) { return y == 5 && (x <= 1 || x >= 18); });  // rounder nose and tail
    s.Box(5, 6, 2, 13, 9, 8, kBody);
    s.Carve([](float x, float y, float) { return y == 9 && (x == 5 || x == 13); });
    // Windows: the cabin's walls are glass between pillars.
    s.Recolor(
        [](float x, float y, float z) {
            const bool wall = x == 5 || x == 13 || z == 2 || z == 8;
            // On the long walls, posts at x = 5, 9 and 13 leave glass at x = 6 to 8 and 10 to 12.
            // Row 9 stays body colour as the roof.
            const bool pillar = (x == 9 && (z == 2 || z == 8)) || ((x == 5 || x == 13) && (z == 2 || z == 8));
            return y >= 6 && y <= 8 && wall && !pillar;
        },
        kGlass);
    s.Recolor([](float x, float y, float z) { return y == 2 && (x <= 1 || x >= 18) && z >= 2 && z <= 8; },
              kBumper);
    for (float z : {2.0f, 8.0f}) {
        s.Recolor(InBox(18, 4, z, 18, 4, z), kLight);
        s.Recolor(InBox(1, 4, z, 1, 4, z), kTail);
    }
    for (float cx : {4.5f, 14.5f}) {
        s.Fill(
            [=](float x, float y, float z) {
                const float r = (x - cx) * (x - cx) + (y - 2) * (y - 2);
                // The tyres replace body cells at z = 1 and 9 and add a layer at z = 0 and 10.
                return (z <= 1 || z >= 9) && r <= 2.5f * 2.5f;
            },
            kTyre);
        s.Fill(
            [=](float x, float y, float z) {
                // Only the outer layer gets a hub. With cx = 4.5 it covers x = 4 and 5 at y = 2.
                return (z == 0 || z == 10) && (x - cx) * (x - cx) + (y - 2) * (y - 2) <= 1.0f;
            },
            kHub);
    }
    return s.ToModel();
}

}  // namespace voxgen
