/*
 * Computes a palette of 256 colours from two short step tables, filling it in index order.
 */
#include "platform/vox/VoxDefaultPalette.h"

#include <cstdint>

namespace engine {

std::array<VoxColor, 256> VoxDefaultPalette() {
    // A 6×6×6 colour cube without black (blue turning fastest), then ten-step ramps of red, green, blue
    // and grey; index 0 stays empty.
    constexpr std::uint8_t kCubeSteps[] = {0xff, 0xcc, 0x99, 0x66, 0x33, 0x00};
    constexpr std::uint8_t kRampSteps[] = {0xee, 0xdd, 0xbb, 0xaa, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11};
    std::array<VoxColor, 256> palette{};
    // The cube takes 216 - 1 = 215 entries, indices 1 to 215, and the four ramps take 40 more, 216
    // to 255. Together they fill the array exactly, so adding a step to either table would write
    // past its end.
    std::size_t index = 1;
    for (std::uint8_t r : kCubeSteps) {
        for (std::uint8_t g : kCubeSteps) {
            for (std::uint8_t b : kCubeSteps) {
                if (r != 0 || g != 0 || b != 0) {
                    palette[index++] = {r, g, b, 0xff};
                }
            }
        }
    }
    for (int channel = 0; channel < 4; ++channel) {
        for (std::uint8_t step : kRampSteps) {
            // The fourth pass sets all three channels to the step, which makes grey.
            const bool grey = channel == 3;
            palette[index++] = {grey || channel == 0 ? step : std::uint8_t{0},
                                grey || channel == 1 ? step : std::uint8_t{0},
                                grey || channel == 2 ? step : std::uint8_t{0}, 0xff};
        }
    }
    return palette;
}

}  // namespace engine
