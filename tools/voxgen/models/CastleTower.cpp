/*
 * Stacks the keep, walk and battlements, colours the stones, then adds the roof, flag, door and
 * slits. The order keeps the materials apart: both stone recolours touch every filled cell they
 * select, so the roof and later details must follow them.
 */
#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A round stone keep with battlements, arrow slits, a wooden door, a blue spire and a red flag.
engine::VoxModel MakeCastleTower() {
    enum : std::uint8_t { kStone = 1, kStoneLight, kStoneDark, kDoor, kSlit, kRoof, kRoofDark, kPole, kFlag };
    VoxelSculpture s(19, 33, 19,
                     {Rgb(0xA9AFBD), Rgb(0xC6CBD6), Rgb(0x868D9E), Rgb(0x9B5E2E), Rgb(0x2A2F3D),
                      Rgb(0x3A7BFF), Rgb(0x2A5BD0), Rgb(0x5A4632), Rgb(0xFF3B3B)});
    constexpr float kC = 9;
    s.Column(kC, kC, 0, 18, 5.8f, 5.4f, kStone);
    s.Column(kC, kC, 19, 19, 6.8f, 6.8f, kStone);  // the corbelled walk
    s.Fill(
        [=](float x, float y, float z) {
            const float r = std::hypot(x - kC, z - kC);
            if (y < 20 || y > 21 || r < 5.6f || r > 6.8f) {
                return false;
            }
            // The angle becomes -8 to 8 sixteenths of a turn, and adding 16 keeps it positive for
            // the remainder. Turn 0 gives 16, even, so the block is raised; turn -0.5 gives 15, a
            // gap. Row 20 is solid all round.
            const float turn = std::atan2(z - kC, x - kC) / 6.2831853f * 16.0f;  // 16 merlons and crenels
            return y == 20 || static_cast<int>(std::floor(turn + 16.0f)) % 2 == 0;
        },
        kStone);
    // Stones: light and dark blocks in staggered courses.
    s.Recolor(
        [](float x, float y, float z) {
            const int course = static_cast<int>(y) / 2;
            // Courses are two rows high and blocks span three steps of x + z, shifted by two per
            // course. At x + z = 7, course 0 gives block 2 and course 1 gives block 3. One noise
            // value per block colours it whole.
            const int block = (static_cast<int>(x + z) + course * 2) / 3;
            return CellNoise(static_cast<float>(block), static_cast<float>(course), 0, 21) < 0.3f;
        },
        kStoneLight);
    s.Recolor([](float x, float y, float z) { return CellNoise(x, y, z, 22) < 0.12f; }, kStoneDark);
    // The roof's radius of at most 5.2 stays inside the battlements, which start at 5.6.
    s.Column(kC, kC, 20, 29, 5.2f, 0.6f, kRoof);
    s.Recolor(
        [](float x, float y, float z) {
            return y >= 20 && std::hypot(x - kC, z - kC) < 5.6f && static_cast<int>(x + z + y) % 4 == 0;
        },
        kRoofDark);
    s.Box(9, 30, 9, 9, 32, 9, kPole);
    s.Box(10, 30, 9, 12, 32, 9, kFlag);
    s.Carve([](float x, float y, float) { return y == 30 && x == 12; });
    using Side = VoxelSculpture::Side;
    for (int y = 0; y <= 5; ++y) {
        for (int x = 7; x <= 11; ++x) {
            const bool arch = y == 5 && (x == 7 || x == 11);
            s.Stamp(Side::Front, x, y, arch ? kStoneDark : kDoor);
        }
    }
    for (int y : {9, 10, 11, 14, 15, 16}) {
        // The front slits are staggered: the lower one at x = 5, the upper one at x = 13.
        s.Stamp(Side::Front, y < 12 ? 5 : 13, y, kSlit);
        s.Stamp(Side::Right, 9, y, kSlit);
        s.Stamp(Side::Left, 9, y, kSlit);
        s.Stamp(Side::Back, 9, y, kSlit);
    }
    return s.ToModel();
}

}  // namespace voxgen
