#pragma once

#include <cstddef>

namespace engine {

// The built-in meshes. Each is centred on its object's origin and fits the unit cube [-0.5, 0.5]^3, so the
// transform's scale is the size. Documents store the kind as its number.
enum class MeshKind {
    Cube,          // flat faces, the voxel
    RoundedBlock,  // cube with softly rounded edges, the puzzle block
    Tube,          // open-topped column with a floor
    Plane,         // flat square in XZ facing +y
    Quad,          // flat square in XY facing -z, towards a camera looking along +z
    Sphere,
    Count
};

inline constexpr std::size_t kMeshKindCount = static_cast<std::size_t>(MeshKind::Count);

constexpr std::size_t MeshIndex(MeshKind kind) {
    return static_cast<std::size_t>(kind);
}

// Flat meshes are seen from both sides.
constexpr bool IsDoubleSided(MeshKind kind) {
    return kind == MeshKind::Plane || kind == MeshKind::Quad;
}

}  // namespace engine
