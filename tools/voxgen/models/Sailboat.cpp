#include <algorithm>
#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A sailboat heading right: a red and white hull, a tall mast, a white mainsail and a striped jib.
engine::VoxModel MakeSailboat() {
    enum : std::uint8_t { kHull = 1, kStripe, kDeck, kMast, kSail, kJib, kFlag };
    VoxelSculpture s(21, 22, 7,
                     {Rgb(0xE23A3A), Rgb(0xFFFFFF), Rgb(0xB07A45), Rgb(0x6B4A2A), Rgb(0xFFFFFF),
                      Rgb(0x3A8DDE), Rgb(0xFFD23A)});
    // The hull: wider at the deck, its bow rising to the right.
    s.Fill(
        [](float x, float y, float z) {
            const float half = 1.0f + y * 0.6f;
            const float left = 4 - y * 1.0f;
            const float right = 15 + y * 1.3f;
            return y <= 4 && x >= left && x <= right && std::fabs(z - 3) <= std::min(half, 3.0f);
        },
        kHull);
    s.Recolor([](float, float y, float) { return y == 3; }, kStripe);
    s.Recolor([](float, float y, float z) { return y == 4 && std::fabs(z - 3) <= 2; }, kDeck);
    s.Box(10, 5, 3, 10, 20, 3, kMast);
    // Mainsail behind the mast, jib before it: one cell thick triangles.
    s.Fill([](float x, float y, float z) { return z == 3 && y >= 6 && x < 10 && x >= 10 - (20 - y) * 0.55f; },
           kSail);
    s.Fill([](float x, float y,
              float z) { return z == 3 && y >= 5 && y <= 17 && x > 10 && x <= 10 + (17 - y) * 0.6f; },
           kJib);
    s.Recolor([](float x, float y, float z) { return z == 3 && x > 10 && static_cast<int>(y) % 4 == 0; },
              kStripe);
    s.Box(11, 19, 3, 12, 20, 3, kFlag);
    return s.ToModel();
}

}  // namespace voxgen
