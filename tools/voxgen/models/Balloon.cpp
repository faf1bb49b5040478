#include <algorithm>
#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A hot-air balloon: a round envelope in red, yellow and blue gores over a wicker basket on ropes.
engine::VoxModel MakeBalloon() {
    enum : std::uint8_t { kRed = 1, kYellow, kBlue, kRope, kBasket, kRim };
    VoxelSculpture s(
        15, 23, 15,
        {Rgb(0xF03A47), Rgb(0xFFD23F), Rgb(0x3A7BFF), Rgb(0x5A4632), Rgb(0xB9814A), Rgb(0x8A5A2E)});
    constexpr float kC = 7;
    // The envelope: a sphere narrowing into a neck at the bottom.
    s.Fill(
        [](float x, float y, float z) {
            const float r = y >= 14 ? std::sqrt(std::max(0.0f, 49 - (y - 14) * (y - 14) * 0.9f))
                                    : 7.0f - (14 - y) * 0.55f;
            return y >= 8 && (x - kC) * (x - kC) + (z - kC) * (z - kC) <= r * r;
        },
        kRed);
    // Gores: stripes by the angle round the upright axis.
    s.Recolor(
        [](float x, float, float z) {
            const float a = std::atan2(z - kC, x - kC) + 3.1416f;
            return static_cast<int>(a / (3.1416f / 4)) % 3 == 1;
        },
        kYellow);
    s.Recolor(
        [](float x, float, float z) {
            const float a = std::atan2(z - kC, x - kC) + 3.1416f;
            return static_cast<int>(a / (3.1416f / 4)) % 3 == 2;
        },
        kBlue);
    for (int rx : {5, 9}) {
        for (int rz : {5, 9}) s.Box(rx, 4, rz, rx, 7, rz, kRope);
    }
    s.Box(5, 0, 5, 9, 3, 9, kBasket);
    s.Carve(InBox(6, 2, 6, 8, 3, 8));
    s.Recolor([](float, float y, float) { return y == 3; }, kRim);
    return s.ToModel();
}

}  // namespace voxgen
