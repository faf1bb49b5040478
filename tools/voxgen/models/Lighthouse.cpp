/*
 * Builds from the rock up through the striped tower and gallery to the lamp and cap. The rock is
 * carved and speckled before the tower exists, since those noise tests would otherwise hit the
 * tower too.
 */
#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A red and white striped lighthouse on a rock, its lamp glowing under a red cap.
engine::VoxModel MakeLighthouse() {
    enum : std::uint8_t { kRock = 1, kRockDark, kWhite, kRed, kDoor, kWindow, kGallery, kLamp };
    VoxelSculpture s(15, 31, 15,
                     {Rgb(0x8E9AAF), Rgb(0x6B778C), Rgb(0xFFFFFF), Rgb(0xE63946), Rgb(0x2B59C3),
                      Rgb(0x1D3557), Rgb(0x34405A), Rgb(0xFFE066)});
    constexpr float kC = 7;
    s.Column(kC, kC, 0, 2, 7.2f, 6.0f, kRock);
    s.Carve([](float x, float y, float z) { return y >= 1 && CellNoise(x, y, z, 11) < 0.18f; });
    // Refills the core, so the carved holes remain only in the rim.
    s.Column(kC, kC, 1, 2, 5.0f, 5.0f, kRock);
    s.Recolor([](float x, float y, float z) { return CellNoise(x, y, z, 12) < 0.4f; }, kRockDark);
    s.Column(kC, kC, 3, 21, 5.2f, 3.6f, kWhite);
    // Bands are four rows high: y = 3 to 6 stays white, 7 to 10 turns red, and the last white
    // band, 19 to 21, is cut short.
    s.Recolor(
        [](float, float y, float) { return y >= 3 && y <= 21 && (static_cast<int>(y) - 3) / 4 % 2 == 1; },
        kRed);
    using Side = VoxelSculpture::Side;
    for (int y = 3; y <= 6; ++y) {
        for (int x = 6; x <= 8; ++x) {
            s.Stamp(Side::Front, x, y, y == 6 && x != 7 ? kWhite : kDoor);
        }
    }
    for (int y : {11, 12, 17}) {
        s.Stamp(Side::Front, 7, y, kWindow);
        // The offsets stagger the windows round the tower: front 11, right 13, left 9 for the
        // first.
        s.Stamp(Side::Right, 7, y + 2, kWindow);
        s.Stamp(Side::Left, 7, y - 2, kWindow);
    }
    s.Column(kC, kC, 22, 22, 4.6f, 4.6f, kGallery);
    s.Fill(
        [=](float x, float y, float z) {
            const float r = (x - kC) * (x - kC) + (z - kC) * (z - kC);
            // Keeps alternate cells of the ring as railing posts, clear of the lamp's radius of
            // 2.5.
            return y == 23 && r >= 3.7f * 3.7f && r <= 4.6f * 4.6f && (static_cast<int>(x + z) % 2 == 0);
        },
        kGallery);
    s.Column(kC, kC, 23, 25, 2.5f, 2.5f, kLamp);
    s.Column(kC, kC, 26, 29, 3.4f, 0.7f, kRed);
    s.Box(7, 30, 7, 7, 30, 7, kGallery);
    return s.ToModel();
}

}  // namespace voxgen
