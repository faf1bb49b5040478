/*
 * Stacks the burger in layers from y = 0 to 12 round the upright axis at x = z = 7. Later strokes
 * paint over earlier ones, so the cheese corners must follow the patty they cover, and the sesame
 * must follow the bun it recolours.
 */
#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A burger: sesame bun, lettuce, tomato, melting cheese and a patty.
engine::VoxModel MakeBurger() {
    enum : std::uint8_t { kBun = 1, kSesame, kLettuce, kTomato, kCheese, kPatty, kBunBase };
    VoxelSculpture s(15, 13, 15,
                     {Rgb(0xE8A23A), Rgb(0xFFF4D6), Rgb(0x5CCB3A), Rgb(0xE8382E), Rgb(0xFFC928),
                      Rgb(0x6B3A1F), Rgb(0xD8922E)});
    constexpr float kC = 7;
    s.Column(kC, kC, 0, 1, 6.2f, 6.6f, kBunBase);
    s.Column(kC, kC, 2, 4, 6.8f, 6.8f, kPatty);
    s.Column(kC, kC, 5, 5, 7.0f, 7.0f, kCheese);
    // Cheese corners hanging down over the patty.
    s.Fill(
        [](float x, float y, float z) {
            return y == 4 && (x <= 1 || x >= 13 || z <= 1 || z >= 13) &&
                   (x - kC) * (x - kC) + (z - kC) * (z - kC) <= 49;
        },
        kCheese);
    s.Column(kC, kC, 6, 6, 6.6f, 6.6f, kTomato);
    s.Fill(
        [](float x, float y, float z) {
            // Noise is taken at y = 0 and widens the radius from 6.8 to just under 7.4, so the
            // leaf edge is ragged: the cell at distance 7 is filled only when its noise is at
            // least about 0.33.
            const float r = 6.8f + 0.6f * CellNoise(x, 0, z, 5);
            return y == 7 && (x - kC) * (x - kC) + (z - kC) * (z - kC) <= r * r;
        },
        kLettuce);
    // The top bun: a dome.
    s.Fill(
        [](float x, float y, float z) {
            // The radius shrinks from about 6.5 at y = 8 to about 2.2 at y = 12, the top layer of
            // the grid.
            return y >= 8 &&
                   (x - kC) * (x - kC) / 42.0f + (y - 8) * (y - 8) / 18.0f + (z - kC) * (z - kC) / 42.0f <= 1;
        },
        kBun);
    s.Recolor([](float x, float y, float z) { return y >= 10 && CellNoise(x, y, z, 6) < 0.1f; }, kSesame);
    return s.ToModel();
}

}  // namespace voxgen
