#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct VoxColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const VoxColor&) const = default;
};

// One filled cell. Coordinates are in the game's axes (y up), see VoxReader.h for the file's.
struct Voxel {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t z = 0;
    std::uint8_t colorIndex = 1;

    bool operator==(const Voxel&) const = default;
};

// A single voxel model: a box of sizeX × sizeY × sizeZ cells, y up, and its palette.
// palette[i] is the colour of colour index i (1…255); index 0 means "empty" in the format and is kept
// only so that a read/write round trip loses nothing.
struct VoxModel {
    static constexpr int kMaxSize = 256;

    int sizeX = 0;
    int sizeY = 0;
    int sizeZ = 0;
    std::vector<Voxel> voxels;
    std::array<VoxColor, 256> palette{};

    // The first broken rule of the model (sizes, bounds, colour index 0, a cell filled twice), if any.
    std::optional<std::string> FindFault() const;

    bool operator==(const VoxModel&) const = default;
};

}  // namespace engine
