#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/vox/VoxModel.h"

namespace voxgen {

// Colour from 0xRRGGBB, opaque.
engine::VoxColor Rgb(std::uint32_t rgb);

// A box of cells that models are sculpted in, y up, front +z. Shapes take cell coordinates; a cell belongs
// to a shape when its centre (its integer coordinates) lies inside. Later strokes paint over earlier ones.
class VoxelSculpture {
public:
    using Region = std::function<bool(float x, float y, float z)>;
    enum class Side { Front, Back, Right, Left, Top };

    // Colours take the indices 1, 2, 3, … in the order given.
    VoxelSculpture(int sizeX, int sizeY, int sizeZ, std::initializer_list<engine::VoxColor> palette);

    int SizeX() const { return _sizeX; }
    int SizeY() const { return _sizeY; }
    int SizeZ() const { return _sizeZ; }

    void Fill(const Region& region, std::uint8_t color);
    // Recolours cells already filled, for stripes, spots and windows.
    void Recolor(const Region& region, std::uint8_t color);
    void Carve(const Region& region);
    // Recolours the outermost filled cell seen from a side, for eyes, windows and doors painted on a surface.
    // (a, b) are (x, y) seen from the front or back, (z, y) from the right or left, (x, z) from the top.
    void Stamp(Side side, int a, int b, std::uint8_t color);

    void Box(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t color);  // corners included
    void Ellipsoid(float cx, float cy, float cz, float rx, float ry, float rz, std::uint8_t color);
    // Upright round column from y0 to y1 (included), its radius going linearly from r0 to r1.
    void Column(float cx, float cz, int y0, int y1, float r0, float r1, std::uint8_t color);

    bool IsFilled(int x, int y, int z) const;
    std::size_t Count() const;

    // Cells in layers from the bottom, each layer back to front, each row left to right.
    engine::VoxModel ToModel() const;

private:
    std::uint8_t& Cell(int x, int y, int z);
    std::uint8_t Cell(int x, int y, int z) const;

    int _sizeX;
    int _sizeY;
    int _sizeZ;
    std::vector<std::uint8_t> _cells;  // colour index per cell, 0 = empty
    std::array<engine::VoxColor, 256> _palette{};
};

// A repeatable value in [0, 1) per cell, for speckles and uneven stone.
float CellNoise(float x, float y, float z, std::uint32_t seed);

// The shapes below are Regions for Fill, Recolor and Carve.
VoxelSculpture::Region InBox(float x0, float y0, float z0, float x1, float y1, float z1);
VoxelSculpture::Region InEllipsoid(float cx, float cy, float cz, float rx, float ry, float rz);

}  // namespace voxgen
