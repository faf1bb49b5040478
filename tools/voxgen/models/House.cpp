/*
 * Raises a box of walls, fills the attic and lays the roof over it, then adds the chimney and
 * paints door and windows on the walls. Stamps colour the first filled cell they meet, so whatever
 * stands in front of a wall has to be placed with that in mind.
 */
#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A cottage with a red gable roof, a chimney, a blue door and windows.
engine::VoxModel MakeHouse() {
    enum : std::uint8_t { kWall = 1, kRoof, kRoofDark, kDoor, kWindow, kFrame, kChimney, kStep };
    VoxelSculpture s(12, 14, 11,
                     {Rgb(0xFFF1D6), Rgb(0xE84A3C), Rgb(0xC23628), Rgb(0x3B6FD9), Rgb(0x9ADFFF),
                      Rgb(0xFFFFFF), Rgb(0x9C6B4E), Rgb(0xB8B8C0)});
    s.Box(1, 0, 1, 10, 5, 9, kWall);
    // Gable roof along x: each row one step in and one up, the attic under it in wall colour.
    s.Fill(
        [](float x, float y, float z) {
            const float k = y - 6;
            return k >= 0 && k <= 4 && x >= 1 && x <= 10 && z > k && z < 10 - k;
        },
        kWall);
    s.Fill(
        [](float, float y, float z) {
            const float k = y - 6;
            // Row k = 0 lies at z = 0 and 10, row 4 at z = 4 and 6, and the last condition closes
            // the ridge at z = 5. x is left free, so the roof overhangs the walls by one cell at
            // each end.
            return k >= 0 && k <= 4 && (z == k || z == 10 - k || (k == 4 && z == 5));
        },
        kRoof);
    s.Recolor(
        [](float x, float y, float z) {
            const float k = y - 6;
            return k >= 0 && static_cast<int>(k) % 2 == 1 && (z == k || z == 10 - k || x == 0 || x == 11);
        },
        kRoofDark);
    // Rests on the roof cell at z = 2, y = 8 and replaces the one at z = 3, y = 9.
    s.Box(8, 9, 2, 9, 12, 3, kChimney);
    s.Box(8, 13, 2, 9, 13, 3, kRoofDark);
    using Side = VoxelSculpture::Side;
    for (int y = 0; y <= 3; ++y) {
        for (int x = 4; x <= 6; ++x) {
            s.Stamp(Side::Front, x, y, kDoor);
        }
    }
    // Must follow the door, or the stamps at y = 0 would colour the step instead.
    s.Box(4, 0, 10, 6, 0, 10, kStep);
    const auto window = [&](Side side, int a0, int b0) {
        for (int b = b0 - 1; b <= b0 + 2; ++b) {
            for (int a = a0 - 1; a <= a0 + 2; ++a) {
                // Two by two panes in a one-cell frame: a0 = 8, b0 = 2 covers x = 7 to 10 and y =
                // 1 to 4.
                const bool glass = a >= a0 && a <= a0 + 1 && b >= b0 && b <= b0 + 1;
                s.Stamp(side, a, b, glass ? kWindow : kFrame);
            }
        }
    };
    window(Side::Front, 8, 2);
    window(Side::Back, 3, 2);
    window(Side::Back, 7, 2);
    window(Side::Right, 4, 2);
    window(Side::Left, 5, 2);
    return s.ToModel();
}

}  // namespace voxgen
