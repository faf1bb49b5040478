#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A teal mug with a white band and a handle, full of cocoa.
engine::VoxModel MakeMug() {
    enum : std::uint8_t { kMug = 1, kBand, kCocoa, kFoam };
    VoxelSculpture s(11, 8, 7, {Rgb(0x1FB5AC), Rgb(0xFFFFFF), Rgb(0x7A4A2A), Rgb(0xF3D9B1)});
    s.Column(3, 3, 0, 7, 3.4f, 3.4f, kMug);
    s.Recolor(InBox(0, 3, 0, 10, 4, 10), kBand);
    const auto inside = [](float x, float y, float z) {
        return (x - 3) * (x - 3) + (z - 3) * (z - 3) <= 5.0f && y >= 6;
    };
    s.Carve([&](float x, float y, float z) { return inside(x, y, z) && y == 7; });
    s.Recolor(inside, kCocoa);
    s.Recolor(InEllipsoid(2, 6, 3.5f, 1.0f, 0.5f, 0.8f), kFoam);
    // Handle: a loop standing out on the right, rounded at its outer corners.
    s.Box(7, 1, 3, 9, 5, 3, kMug);
    s.Carve(InBox(7, 2, 3, 8, 4, 3));
    s.Carve([](float x, float y, float) { return x == 9 && (y == 1 || y == 5); });
    return s.ToModel();
}

}  // namespace voxgen
