/*
 * Sculpts models in a dense grid of one-byte colour indices and turns the result into a list of
 * voxels. Shapes end up in Fill, which asks a region function about each cell and writes one
 * index; erasing is a fill with 0, and recolouring is a fill limited to occupied cells. Stamp
 * alone writes a single cell directly. Strokes act on whatever the grid holds at that moment, so
 * their order matters, and ToModel takes a snapshot of the result.
 */
#include "tools/voxgen/VoxelSculpture.h"

#include <algorithm>

namespace voxgen {

engine::VoxColor Rgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

VoxelSculpture::VoxelSculpture(int sizeX, int sizeY, int sizeZ,
                               std::initializer_list<engine::VoxColor> palette)
    : _sizeX(sizeX),
      _sizeY(sizeY),
      _sizeZ(sizeZ),
      _cells(static_cast<std::size_t>(sizeX) * sizeY * sizeZ, 0) {
    // Entry 0 stays unused because index 0 marks an empty cell, which leaves room for 255 colours.
    std::size_t index = 1;
    for (const engine::VoxColor& color : palette) {
        _palette[index++] = color;
    }
}

std::uint8_t& VoxelSculpture::Cell(int x, int y, int z) {
    // x runs fastest, then z, then y. In a 20 x 11 x 11 grid, cell (3, 2, 1) is at (2 * 11 + 1) *
    // 20 + 3 = 463. There is no range check here; callers must pass coordinates inside the grid.
    return _cells[(static_cast<std::size_t>(y) * _sizeZ + z) * _sizeX + x];
}

std::uint8_t VoxelSculpture::Cell(int x, int y, int z) const {
    return _cells[(static_cast<std::size_t>(y) * _sizeZ + z) * _sizeX + x];
}

void VoxelSculpture::Fill(const Region& region, std::uint8_t color) {
    // Only cells of the grid are tested, so a region reaching past the edge is simply clipped.
    for (int y = 0; y < _sizeY; ++y) {
        for (int z = 0; z < _sizeZ; ++z) {
            for (int x = 0; x < _sizeX; ++x) {
                if (region(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z))) {
                    Cell(x, y, z) = color;
                }
            }
        }
    }
}

void VoxelSculpture::Recolor(const Region& region, std::uint8_t color) {
    Fill(
        [&](float x, float y, float z) {
            // The filled test reads the cell just before Fill may overwrite it. Each cell is
            // visited once, so a new colour can't influence a later test.
            return IsFilled(static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)) && region(x, y, z);
        },
        color);
}

void VoxelSculpture::Carve(const Region& region) {
    Fill(region, 0);
}

void VoxelSculpture::Stamp(Side side, int a, int b, std::uint8_t color) {
    const bool alongX = side == Side::Right || side == Side::Left;
    const bool alongY = side == Side::Top;
    const int depth = alongX ? _sizeX : (alongY ? _sizeY : _sizeZ);
    const bool fromHigh = side == Side::Front || side == Side::Right || side == Side::Top;
    for (int step = 0; step < depth; ++step) {
        // Walks inwards from the chosen side. With a depth of 11, Front tries z = 10, 9, 8 and so
        // on, while Back starts at z = 0.
        const int d = fromHigh ? depth - 1 - step : step;
        const int x = alongX ? d : a;
        const int y = alongY ? d : b;
        const int z = alongX ? a : (alongY ? b : d);
        // IsFilled also rejects a and b outside the grid, so a stamp that meets nothing changes
        // nothing.
        if (IsFilled(x, y, z)) {
            Cell(x, y, z) = color;
            return;
        }
    }
}

void VoxelSculpture::Box(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t color) {
    Fill(InBox(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(z0), static_cast<float>(x1),
               static_cast<float>(y1), static_cast<float>(z1)),
         color);
}

void VoxelSculpture::Ellipsoid(float cx, float cy, float cz, float rx, float ry, float rz,
                               std::uint8_t color) {
    Fill(InEllipsoid(cx, cy, cz, rx, ry, rz), color);
}

void VoxelSculpture::Column(float cx, float cz, int y0, int y1, float r0, float r1, std::uint8_t color) {
    Fill(
        [=](float x, float y, float z) {
            if (y < static_cast<float>(y0) || y > static_cast<float>(y1)) {
                return false;
            }
            // A column one layer high would divide by zero, so it takes r0. Otherwise, y0 = 0, y1
            // = 10, r0 = 2 and r1 = 4 give t = 0.5 and a radius of 3 at y = 5.
            const float t = y1 == y0 ? 0.0f : (y - static_cast<float>(y0)) / static_cast<float>(y1 - y0);
            const float r = r0 + (r1 - r0) * t;
            return (x - cx) * (x - cx) + (z - cz) * (z - cz) <= r * r;
        },
        color);
}

bool VoxelSculpture::IsFilled(int x, int y, int z) const {
    // The bounds must come first: Cell is evaluated only once they hold.
    return x >= 0 && y >= 0 && z >= 0 && x < _sizeX && y < _sizeY && z < _sizeZ && Cell(x, y, z) != 0;
}

std::size_t VoxelSculpture::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_cells.begin(), _cells.end(), [](std::uint8_t c) { return c != 0; }));
}

engine::VoxModel VoxelSculpture::ToModel() const {
    engine::VoxModel model;
    model.sizeX = _sizeX;
    model.sizeY = _sizeY;
    model.sizeZ = _sizeZ;
    model.palette = _palette;
    for (int y = 0; y < _sizeY; ++y) {
        for (int z = 0; z < _sizeZ; ++z) {
            for (int x = 0; x < _sizeX; ++x) {
                if (const std::uint8_t color = Cell(x, y, z)) {
                    // Coordinates are narrowed to bytes, so they survive only while each side is
                    // at most 256 cells long.
                    model.voxels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                            static_cast<std::uint8_t>(z), color});
                }
            }
        }
    }
    return model;
}

float CellNoise(float x, float y, float z, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    for (float v : {x, y, z}) {
        // Coordinates are folded in one after another, each step building on the last hash, so
        // their order matters as well as their values.
        h ^= static_cast<std::uint32_t>(static_cast<int>(v)) + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
    }
    // Keeps the top 24 bits, which a float holds exactly. The largest result is 16777215 /
    // 16777216, so rounding can't produce 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

VoxelSculpture::Region InBox(float x0, float y0, float z0, float x1, float y1, float z1) {
    return [=](float x, float y, float z) {
        return x >= x0 && x <= x1 && y >= y0 && y <= y1 && z >= z0 && z <= z1;
    };
}

VoxelSculpture::Region InEllipsoid(float cx, float cy, float cz, float rx, float ry, float rz) {
    return [=](float x, float y, float z) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        const float dz = (z - cz) / rz;
        return dx * dx + dy * dy + dz * dz <= 1.0f;
    };
}

}  // namespace voxgen
