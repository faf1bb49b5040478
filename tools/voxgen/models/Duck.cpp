/*
 * Joins ellipsoids for body and head with a wedge tail and a box beak, and recolours the flanks as
 * wings. Wings and eyes only repaint existing cells, so they come after the shapes they lie on.
 */
#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// A yellow rubber duck looking to the right.
engine::VoxModel MakeDuck() {
    enum : std::uint8_t { kBody = 1, kWing, kBeak, kEye, kShine };
    VoxelSculpture s(17, 14, 11, {Rgb(0xFFD43B), Rgb(0xF5B700), Rgb(0xFF7F11), Rgb(0x1B1B1B), Rgb(0xFFFFFF)});
    s.Ellipsoid(7.5f, 3.5f, 5, 6.5f, 3.6f, 4.6f, kBody);
    // The tail: a wedge narrowing and rising towards the back.
    s.Fill(
        [](float x, float y, float z) {
            // At x = 3 the wedge reaches y = 5 and 2.2 cells either side of the middle; at x = 0,
            // y = 7 and one cell.
            return x <= 3 && y >= 3 && y <= 5 + (3 - x) * 0.7f && std::abs(z - 5) <= 1 + x * 0.4f;
        },
        kBody);
    s.Ellipsoid(11, 9, 5, 3.3f, 3.3f, 3.1f, kBody);
    s.Recolor(InEllipsoid(6.5f, 4.5f, 5, 3.8f, 2.2f, 5.0f), kWing);
    // Restores the body colour inside a narrower ellipsoid, leaving wing colour only on the outer
    // sides.
    s.Recolor(InEllipsoid(6.5f, 4.5f, 5, 3.8f, 2.2f, 3.8f), kBody);
    s.Box(14, 7, 4, 15, 8, 6, kBeak);
    s.Box(16, 7, 4, 16, 7, 6, kBeak);
    for (auto side : {VoxelSculpture::Side::Front, VoxelSculpture::Side::Back}) {
        s.Stamp(side, 12, 10, kEye);
        s.Stamp(side, 12, 11, kShine);
    }
    return s.ToModel();
}

}  // namespace voxgen
