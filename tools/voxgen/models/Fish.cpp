/*
 * Starts from an ellipsoid body, adds flat fins in the middle plane z = 3, then paints tips, bands
 * and eyes in that order. The eyes come last because the stamps must replace the colours beneath
 * them.
 */
#include <cmath>

#include "tools/voxgen/VoxelSculpture.h"
#include "tools/voxgen/models/Models.h"

namespace voxgen {

// An orange clownfish with white bands, black-tipped fins and a big eye, swimming to the right.
engine::VoxModel MakeFish() {
    enum : std::uint8_t { kBody = 1, kBand, kFinTip, kFin, kEye, kPupil };
    VoxelSculpture s(
        20, 13, 7,
        {Rgb(0xFF7A1A), Rgb(0xFFFFFF), Rgb(0x222222), Rgb(0xFF9F45), Rgb(0xFFFFFF), Rgb(0x111111)});
    s.Ellipsoid(11, 6, 3, 7.6f, 4.2f, 2.7f, kBody);
    // A forked tail, one cell thick.
    s.Fill(
        [](float x, float y, float z) {
            const float spread = std::abs(y - 6);
            // The tail spans y = 1 to 11 at x = 0 and y = 5 to 7 at x = 4. The last condition cuts
            // the fork at x = 0 and 1, y = 5 to 7.
            return x <= 4 && z == 3 && spread <= 5.5f - x && !(x <= 1 && spread <= 1.5f);
        },
        kFin);
    // The upper edge slopes: the fin ends at x = 14 in row 10 and at x = 11 in row 11.
    s.Fill([](float x, float y,
              float z) { return z == 3 && y >= 10 && y <= 11 && x >= 7 && x <= 14 - (y - 10) * 3; },
           kFin);
    s.Fill([](float x, float y, float z) { return z == 3 && y == 1 && x >= 9 && x <= 12; }, kFin);
    s.Recolor([](float x, float y, float) { return x == 0 || y == 11 || (y == 10 && x == 14); }, kFinTip);
    for (const auto& band : {std::array{5.0f, 5.0f}, {9.0f, 10.0f}, {14.0f, 14.0f}}) {
        const float x0 = band[0], x1 = band[1];
        // Skipping the middle plane above y = 9 keeps the bands off the back fin.
        s.Recolor([=](float x, float y, float z) { return x >= x0 && x <= x1 && (y <= 9 || z != 3); }, kBand);
    }
    for (auto side : {VoxelSculpture::Side::Front, VoxelSculpture::Side::Back}) {
        s.Stamp(side, 16, 8, kEye);
        s.Stamp(side, 17, 8, kEye);
        s.Stamp(side, 16, 7, kEye);
        s.Stamp(side, 17, 7, kPupil);
    }
    return s.ToModel();
}

}  // namespace voxgen
