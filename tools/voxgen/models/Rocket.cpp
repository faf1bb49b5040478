#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A white rocket with a red nose, four red fins and a porthole, lifting off on a flame.
engine::VoxModel MakeRocket() {
    enum : std::uint8_t { kHull = 1, kRed, kGlass, kRim, kNozzle, kFlame, kCore };
    VoxelSculpture s(19, 30, 19,
                     {Rgb(0xF4F6FA), Rgb(0xE8323C), Rgb(0x5CC8FF), Rgb(0x9AA3B5), Rgb(0x5A6275),
                      Rgb(0xFF8A1F), Rgb(0xFFE14D)});
    constexpr float kC = 9;
    s.Column(kC, kC, 0, 3, 0.8f, 2.6f, kFlame);
    s.Column(kC, kC, 1, 3, 0.5f, 1.5f, kCore);
    s.Column(kC, kC, 4, 4, 3.0f, 3.0f, kNozzle);
    s.Column(kC, kC, 5, 18, 4.6f, 4.6f, kHull);
    s.Column(kC, kC, 19, 29, 4.6f, 0.5f, kRed);
    s.Recolor(InBox(0, 17, 0, 18, 17, 18), kRim);
    // Four swept fins: the further from the hull, the lower they reach.
    s.Fill(
        [=](float x, float y, float z) {
            const float dx = std::abs(x - kC), dz = std::abs(z - kC);
            const float d = std::max(dx, dz) - 4.6f;
            const bool thin = dx <= 0.5f || dz <= 0.5f;
            return thin && d > 0 && d <= 3.6f && y >= 5 - d && y <= 12 - 1.6f * d;
        },
        kRed);
    for (int b = 11; b <= 17; ++b) {
        for (int a = 5; a <= 13; ++a) {
            const float d = std::hypot(static_cast<float>(a) - kC, static_cast<float>(b) - 14);
            if (d <= 2.9f) {
                s.Stamp(VoxelSculpture::Side::Front, a, b, d <= 1.9f ? kGlass : kRim);
            }
        }
    }
    return s.ToModel();
}

}  // namespace voxgen
