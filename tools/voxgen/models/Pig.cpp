#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A pink pig on four legs, walking to the right: round snout, floppy ears, a curl of a tail.
engine::VoxModel MakePig() {
    enum : std::uint8_t { kSkin = 1, kDark, kSnout, kNostril, kEye, kHoof };
    VoxelSculpture s(
        20, 14, 11,
        {Rgb(0xFFA3B5), Rgb(0xF27C97), Rgb(0xFF8AA3), Rgb(0x8C3050), Rgb(0x1B1B1B), Rgb(0x7A4A3A)});
    s.Ellipsoid(9, 7, 5, 7.0f, 4.2f, 4.4f, kSkin);
    s.Ellipsoid(15, 8.5f, 5, 3.6f, 3.6f, 3.6f, kSkin);
    // The snout: a short flat cylinder pointing right.
    s.Fill([](float x, float y,
              float z) { return x >= 18 && x <= 19 && (y - 7.5f) * (y - 7.5f) + (z - 5) * (z - 5) <= 4.5f; },
           kSnout);
    s.Stamp(VoxelSculpture::Side::Right, 4, 8, kNostril);
    s.Stamp(VoxelSculpture::Side::Right, 6, 8, kNostril);
    for (auto side : {VoxelSculpture::Side::Front, VoxelSculpture::Side::Back}) s.Stamp(side, 16, 10, kEye);
    // Ears folding forward over the eyes.
    for (int z : {2, 8}) {
        s.Box(14, 11, z, 15, 12, z, kDark);
        s.Box(16, 12, z, 16, 12, z, kDark);
    }
    for (int lx : {4, 13}) {
        for (int lz : {2, 7}) s.Box(lx, 0, lz, lx + 1, 3, lz + 1, kSkin);
        for (int lz : {2, 7}) s.Box(lx, 0, lz, lx + 1, 0, lz + 1, kHoof);
    }
    // The tail: a curl on the rump.
    s.Fill(
        [](float x, float y, float z) {
            const float r = std::hypot(x - 1, y - 9);
            return z == 5 && x <= 2 && r >= 0.9f && r <= 1.6f;
        },
        kDark);
    return s.ToModel();
}

}  // namespace voxgen
