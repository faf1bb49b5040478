/*
 * Grows a trunk, then two overlapping leaf ellipsoids, with recolouring passes whose place in the
 * sequence decides what they can touch.
 */
#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A round apple tree on a short trunk.
engine::VoxModel MakeTree() {
    enum : std::uint8_t { kTrunk = 1, kBark, kLeaves, kLeavesLight, kApple };
    VoxelSculpture s(11, 14, 11, {Rgb(0x8B5A2B), Rgb(0x6E4420), Rgb(0x3DBE4C), Rgb(0x7FDB5A), Rgb(0xF2352E)});
    s.Column(5, 5, 0, 6, 1.9f, 1.3f, kTrunk);
    // This test has no bounds, so it must run while the trunk stands alone; later it would speckle
    // the leaves too.
    s.Recolor([](float x, float y, float z) { return CellNoise(x, y, z, 7) < 0.3f; }, kBark);
    s.Ellipsoid(5, 9, 5, 4.0f, 3.6f, 4.0f, kLeaves);
    s.Ellipsoid(5, 12, 5, 2.3f, 1.8f, 2.3f, kLeaves);
    s.Recolor([](float x, float y, float z) { return y >= 10 && CellNoise(x, y, z, 8) < 0.35f; },
              kLeavesLight);
    for (const auto [x, y, z] : {std::array{2.0f, 8.0f, 8.0f},
                                 {8.0f, 10.0f, 7.5f},
                                 {5.0f, 7.0f, 9.0f},
                                 {8.5f, 8.0f, 2.5f},
                                 {1.5f, 10.0f, 4.0f},
                                 {6.0f, 11.5f, 6.5f}}) {
        // Apples come after the highlights, which could otherwise repaint those at y 10 and above.
        s.Recolor(InEllipsoid(x, y, z, 1.0f, 0.6f, 1.0f), kApple);
    }
    return s.ToModel();
}

}  // namespace voxgen
