/*
 * Carves the bus out of one solid box, then paints windows, stripe and lights on it and adds the
 * wheels last. Recolor touches only filled cells, so the details need the body to be there first.
 */
#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A yellow school bus driving to the right: a row of windows, a black stripe, round wheels.
engine::VoxModel MakeBus() {
    enum : std::uint8_t { kBody = 1, kGlass, kStripe, kTyre, kHub, kLight, kRoof };
    VoxelSculpture s(24, 12, 9,
                     {Rgb(0xFFC21A), Rgb(0x9BE3FF), Rgb(0x222222), Rgb(0x262626), Rgb(0xC9CED6),
                      Rgb(0xFFF6B0), Rgb(0xF0F0F0)});
    // Starts at y = 2 to leave two layers below for the lower part of the wheels.
    s.Box(1, 2, 0, 22, 10, 8, kBody);
    // The bonnet: the front end lower than the cabin.
    s.Carve(InBox(20, 7, 0, 22, 10, 8));
    s.Box(1, 11, 1, 19, 11, 7, kRoof);
    s.Recolor(
        [](float x, float y, float z) {
            // Glass goes on the two side walls only. Columns where x % 3 is 1 stay yellow as
            // posts, so the panes are two cells wide: x = 2 and 3, a post at 4, then 5 and 6.
            const bool wall = z == 0 || z == 8;
            return y >= 7 && y <= 9 && x >= 2 && x <= 18 && wall && static_cast<int>(x) % 3 != 1;
        },
        kGlass);
    // The windscreen is the wall that carving from x = 20 laid bare.
    s.Recolor([](float x, float y, float z) { return x == 19 && y >= 7 && y <= 9 && z >= 1 && z <= 7; },
              kGlass);
    s.Recolor([](float, float y, float) { return y == 5; }, kStripe);
    s.Recolor(InBox(22, 4, 1, 22, 4, 2), kLight);
    s.Recolor(InBox(22, 4, 6, 22, 4, 7), kLight);
    for (float cx : {5.0f, 18.0f}) {
        s.Fill(
            [=](float x, float y, float z) {
                return (z <= 0 || z >= 8) && (x - cx) * (x - cx) + (y - 2) * (y - 2) <= 2.5f * 2.5f;
            },
            kTyre);
        // Comes after the tyre to paint over its middle: a radius of 1 gives a plus of five cells.
        s.Fill([=](float x, float y,
                   float z) { return (z <= 0 || z >= 8) && (x - cx) * (x - cx) + (y - 2) * (y - 2) <= 1.0f; },
               kHub);
    }
    return s.ToModel();
}

}  // namespace voxgen
