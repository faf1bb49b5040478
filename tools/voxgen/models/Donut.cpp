#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A donut standing on its edge, facing the player: pink icing with sprinkles over golden dough.
engine::VoxModel MakeDonut() {
    enum : std::uint8_t { kDough = 1, kIcing, kBlue, kYellow, kWhite, kGreen };
    VoxelSculpture s(
        17, 17, 7,
        {Rgb(0xE0A560), Rgb(0xFF77B7), Rgb(0x4FA8FF), Rgb(0xFFE24D), Rgb(0xFFFFFF), Rgb(0x6FDB6F)});
    const auto ring = [](float x, float y, float z) {
        const float d = std::hypot(x - 8, y - 8) - 5.5f;
        return d * d + (z - 3) * (z - 3) <= 2.9f * 2.9f;
    };
    s.Fill(ring, kDough);
    // Icing over the front half, with a wavy edge.
    s.Recolor(
        [](float x, float y, float z) { return z >= 3 + 0.8f * std::sin(std::atan2(y - 8, x - 8) * 5); },
        kIcing);
    s.Recolor(
        [](float x, float y, float z) {
            const float n = CellNoise(x, y, z, 21);
            return z >= 5 && n < 0.06f;
        },
        kBlue);
    s.Recolor([](float x, float y, float z) { return z >= 5 && CellNoise(x, y, z, 22) < 0.05f; }, kYellow);
    s.Recolor([](float x, float y, float z) { return z >= 5 && CellNoise(x, y, z, 23) < 0.05f; }, kWhite);
    s.Recolor([](float x, float y, float z) { return z >= 5 && CellNoise(x, y, z, 24) < 0.04f; }, kGreen);
    return s.ToModel();
}

}  // namespace voxgen
