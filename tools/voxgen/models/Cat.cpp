#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// An orange tabby sitting up and looking at the player, its tail curled round its paws.
engine::VoxModel MakeCat() {
    enum : std::uint8_t { kFur = 1, kStripe, kWhite, kPink, kEye, kPupil };
    VoxelSculpture s(
        17, 21, 15,
        {Rgb(0xF79A3E), Rgb(0xC9661C), Rgb(0xFFF6EA), Rgb(0xFF8FAB), Rgb(0x62D94F), Rgb(0x1B1B1B)});
    constexpr float kC = 8;
    s.Ellipsoid(kC, 4.5f, 6, 4.7f, 5.2f, 4.2f, kFur);
    s.Ellipsoid(kC, 13, 7, 5.4f, 4.2f, 4.4f, kFur);
    // Tabby stripes on the back and sides, every third row.
    s.Recolor([](float x, float y,
                 float z) { return static_cast<int>(y) % 3 == 0 && (z <= 5 || std::abs(x - kC) >= 4.0f); },
              kStripe);
    // Ears: stepped triangles on the crown, pink inside.
    for (float ex : {4.5f, 11.5f}) {
        s.Fill(
            [=](float x, float y, float z) {
                const float k = y - 16;
                return k >= 0 && k <= 3 && z >= 6 && z <= 8 && std::abs(x - ex) <= 2.1f - 0.7f * k;
            },
            kFur);
        for (int y = 16; y <= 17; ++y) {
            s.Stamp(VoxelSculpture::Side::Front, static_cast<int>(ex), y, kPink);
        }
    }
    s.Recolor(InEllipsoid(kC, 5, 10, 2.8f, 3.8f, 1.6f), kWhite);  // chest
    s.Ellipsoid(kC, 11.6f, 11.0f, 2.4f, 1.5f, 1.0f, kWhite);      // muzzle
    s.Box(8, 12, 12, 8, 12, 12, kPink);
    for (float px : {5.5f, 10.5f}) {
        s.Ellipsoid(px, 0.5f, 10, 1.3f, 0.9f, 1.8f, kWhite);  // front paws
    }
    for (int ex : {5, 10}) {
        for (int a = ex; a <= ex + 1; ++a) {
            const bool inner = a == (ex < 8 ? ex + 1 : ex);
            for (int y = 13; y <= 14; ++y) {
                s.Stamp(VoxelSculpture::Side::Front, a, y, inner && y == 13 ? kPupil : kEye);
            }
        }
    }
    // Tail: a band on the floor round the right side, striped, rising at its tip beside the paws.
    s.Fill(
        [](float x, float y, float z) {
            const float r = std::hypot(x - kC, z - 6);
            return r >= 5.0f && r <= 6.6f && x >= kC && y <= 1 && z <= 12;
        },
        kFur);
    s.Recolor([](float x, float y, float z) { return y <= 1 && x >= 13 && static_cast<int>(z) % 3 == 0; },
              kStripe);
    s.Box(12, 2, 11, 13, 3, 12, kFur);
    s.Box(12, 3, 11, 13, 3, 12, kStripe);
    return s.ToModel();
}

}  // namespace voxgen
