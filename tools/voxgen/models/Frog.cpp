#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A green frog sitting and facing the player, its big eyes on top and a wide smile.
engine::VoxModel MakeFrog() {
    enum : std::uint8_t { kSkin = 1, kBelly, kEyeWhite, kPupil, kMouth, kSpot };
    VoxelSculpture s(
        15, 11, 13,
        {Rgb(0x4CC54A), Rgb(0xD8F59A), Rgb(0xFFFFFF), Rgb(0x111111), Rgb(0x2E6B2A), Rgb(0x2F9A3A)});
    s.Ellipsoid(7, 4, 6, 6.0f, 4.0f, 5.4f, kSkin);
    s.Recolor([](float x, float y, float z) { return CellNoise(x, y, z, 3) < 0.12f && z < 8; }, kSpot);
    s.Recolor(InEllipsoid(7, 3, 11, 4.0f, 3.0f, 2.0f), kBelly);
    for (float ex : {3.5f, 10.5f}) {
        s.Ellipsoid(ex, 8, 7.5f, 2.2f, 2.2f, 2.2f, kSkin);
        s.Ellipsoid(ex, 8.3f, 8.6f, 1.6f, 1.6f, 1.4f, kEyeWhite);
    }
    for (int ex : {3, 10}) {
        s.Stamp(VoxelSculpture::Side::Front, ex, 8, kPupil);
        s.Stamp(VoxelSculpture::Side::Front, ex + 1, 8, kPupil);
    }
    for (int x = 4; x <= 10; ++x) s.Stamp(VoxelSculpture::Side::Front, x, x == 4 || x == 10 ? 6 : 5, kMouth);
    // Front feet, toes spread on the ground.
    for (float fx : {3.0f, 11.0f}) s.Ellipsoid(fx, 0.5f, 9.5f, 2.0f, 1.0f, 2.0f, kSkin);
    return s.ToModel();
}

}  // namespace voxgen
