/*
 * Builds the toadstool in layers, where later calls repaint what earlier ones placed, so their
 * order matters.
 */
#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A red toadstool with white spots on a pale stem.
engine::VoxModel MakeMushroom() {
    enum : std::uint8_t { kCap = 1, kSpot, kStem, kGill };
    VoxelSculpture s(9, 9, 9, {Rgb(0xE8322E), Rgb(0xFFFFFF), Rgb(0xF6E7C8), Rgb(0xD9BE8F)});
    s.Column(4, 4, 0, 4, 1.6f, 1.3f, kStem);
    s.Fill(
        [](float x, float y, float z) {
            // The centre sits one layer below the cut at y 5; there dy is about 0.22, so the cap
            // reaches 4 cells each way and spans the grid.
            const float dx = (x - 4) / 4.4f, dy = (y - 4) / 4.6f, dz = (z - 4) / 4.4f;
            return y >= 5 && dx * dx + dy * dy + dz * dz <= 1.0f;
        },
        kCap);
    s.Recolor(InBox(0, 5, 0, 8, 5, 8), kGill);
    // Puts the stem back in the middle of the layer just turned to gills.
    s.Column(4, 4, 5, 5, 1.3f, 1.3f, kStem);
    s.Recolor(InEllipsoid(1.5f, 6.5f, 6.5f, 1.1f, 1.1f, 1.1f), kSpot);
    s.Recolor(InEllipsoid(6.5f, 6.5f, 7, 1.1f, 1.1f, 1.1f), kSpot);
    s.Recolor(InEllipsoid(4, 8, 3.5f, 1.3f, 0.7f, 1.2f), kSpot);
    s.Recolor(InEllipsoid(7.5f, 6, 2.5f, 1.1f, 1.1f, 1.1f), kSpot);
    s.Recolor(InEllipsoid(1, 6, 2, 1.1f, 1.1f, 1.1f), kSpot);
    return s.ToModel();
}

}  // namespace voxgen
