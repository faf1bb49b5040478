#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A penguin standing up and facing the player: black back, white front, orange beak and feet.
engine::VoxModel MakePenguin() {
    enum : std::uint8_t { kBack = 1, kBelly, kBeak, kEye, kShine, kCheek };
    VoxelSculpture s(
        13, 17, 11,
        {Rgb(0x24273A), Rgb(0xFFFFFF), Rgb(0xFF9A1F), Rgb(0x111111), Rgb(0xFFFFFF), Rgb(0xFFB3C1)});
    s.Ellipsoid(6, 6, 5, 5.2f, 6.0f, 4.4f, kBack);
    s.Ellipsoid(6, 12.5f, 5, 4.0f, 3.8f, 3.7f, kBack);
    // Flippers hanging at the sides.
    s.Ellipsoid(0.8f, 6.5f, 5, 1.0f, 3.6f, 1.8f, kBack);
    s.Ellipsoid(11.2f, 6.5f, 5, 1.0f, 3.6f, 1.8f, kBack);
    // The white front: belly and a heart-shaped face.
    s.Recolor([](float x, float y, float z) { return z >= 6 && y <= 10 && (x - 6) * (x - 6) <= 12; }, kBelly);
    s.Recolor(
        [](float x, float y, float z) {
            return z >= 7 && y >= 10 && y <= 14 && (x - 6) * (x - 6) <= 8 && !(x == 6 && y == 14);
        },
        kBelly);
    s.Box(5, 11, 9, 7, 11, 10, kBeak);
    s.Box(6, 10, 9, 6, 10, 10, kBeak);
    for (int ex : {4, 8}) {
        s.Stamp(VoxelSculpture::Side::Front, ex, 13, kEye);
        s.Stamp(VoxelSculpture::Side::Front, ex, 12, kCheek);
    }
    s.Stamp(VoxelSculpture::Side::Front, 4, 14, kShine);
    s.Stamp(VoxelSculpture::Side::Front, 8, 14, kShine);
    // Feet sticking out in front.
    s.Box(2, 0, 6, 4, 0, 10, kBeak);
    s.Box(8, 0, 6, 10, 0, 10, kBeak);
    return s.ToModel();
}

}  // namespace voxgen
