/*
 * Generates the built-in meshes in code. The first call of BuiltInMesh builds them all through
 * Make into a static array, and later calls only look them up. Each shape is made in a fresh
 * MeshBuilder, which gets vertices before the triangles that name them and gives the mesh away at
 * the end. The shapes are centred on the origin and stay within -0.5..0.5 on each axis. Triangles
 * run counter-clockwise seen from the side their normals point to.
 */
#include "platform/render/BuiltInMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

class MeshBuilder {
public:
    // Returns the new vertex's index for use in Triangle and Quad. Indices have 16 bits, so a mesh
    // can hold 65536 vertices before the cast wraps; the largest here, the tube, has 720.
    std::uint16_t Vertex(const Vector3& position, const Vector3& normal) {
        _mesh.vertices.push_back({position, normal});
        return static_cast<std::uint16_t>(_mesh.vertices.size() - 1);
    }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
    }
    // Corners in counter-clockwise order seen from the front.
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        // Both halves share the diagonal a-c and keep the corner order, so they face the same way.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the mesh out, so this must be the last call on a builder.
    MeshData Take() { return std::move(_mesh); }

private:
    MeshData _mesh;
};

// A face's outward normal and two in-plane axes with u x v = normal, so (u, v) runs counter-clockwise.
struct Face {
    Vector3 normal, u, v;
};
constexpr std::array<Face, 6> kCubeFaces{{
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
}};

void AddFlatSquare(MeshBuilder& b, const Face& f, const Vector3& centre) {
    // su and sv are -1 or 1 and are halved, so the square has side 1 around the centre.
    const auto corner = [&](float su, float sv) {
        return b.Vertex(centre + (f.u * su + f.v * sv) * 0.5f, f.normal);
    };
    // C++ leaves the order of these four calls open. That may change where the vertices are
    // stored, but each index still belongs to its corner, so the winding holds.
    b.Quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
}

MeshData MakeCube() {
    MeshBuilder b;
    for (const Face& f : kCubeFaces) AddFlatSquare(b, f, f.normal * 0.5f);
    return b.Take();
}

// Each face is a grid that is fine across the rounded band and coarse across the flat middle; every grid
// point is pulled onto a box of rounded edges (an inner box grown by the radius).
MeshData MakeRoundedBlock() {
    constexpr float kRadius = 0.1f;
    constexpr int kBandSteps = 3;
    // Positions along one side of a face: -0.5, -0.467, -0.433, -0.4, then 0.4, 0.433, 0.467, 0.5.
    // The step from -0.4 to 0.4 is the flat middle. With 8 positions a face has 64 vertices.
    std::vector<float> coords;
    for (int i = 0; i <= kBandSteps; ++i)
        coords.push_back(-0.5f + kRadius * static_cast<float>(i) / kBandSteps);
    for (int i = kBandSteps; i >= 0; --i)
        coords.push_back(0.5f - kRadius * static_cast<float>(i) / kBandSteps);
    const float inner = 0.5f - kRadius;
    const auto n = static_cast<int>(coords.size());
    MeshBuilder b;
    for (const Face& f : kCubeFaces) {
        std::vector<std::uint16_t> grid;
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                const Vector3 p = f.normal * 0.5f + f.u * coords[static_cast<std::size_t>(i)] +
                                  f.v * coords[static_cast<std::size_t>(j)];
                // The point of the inner box nearest to p. Along the face normal p is at 0.5 and
                // core at 0.4, so their difference is never zero and can be normalised. At the
                // corner (0.5, 0.5, 0.5) core is (0.4, 0.4, 0.4), and the vertex lands near 0.458
                // on each axis.
                const Vector3 core{std::clamp(p.x, -inner, inner), std::clamp(p.y, -inner, inner),
                                   std::clamp(p.z, -inner, inner)};
                const Vector3 normal = (p - core).Normalized();
                // Faces that meet at an edge compute the same position and normal there, so the
                // shading shows no seam although their vertices are separate.
                grid.push_back(b.Vertex(core + normal * kRadius, normal));
            }
        }
        const auto at = [&](int i, int j) {
            return grid[static_cast<std::size_t>(j) * static_cast<std::size_t>(n) +
                        static_cast<std::size_t>(i)];
        };
        for (int j = 0; j + 1 < n; ++j) {
            for (int i = 0; i + 1 < n; ++i) b.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    return b.Take();
}

// Angle 0 lies on +x and grows towards +z; the winding in AddWall and AddRing depends on this
// direction.
Vector3 Around(float angle, float radius, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A wall of a cylinder between two heights; `facing` +1 faces outwards, -1 inwards.
void AddWall(MeshBuilder& b, int segments, float radius, float bottom, float top, float facing) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        // Passing facing as the radius gives unit normals, and -1 turns them towards the axis.
        const Vector3 n0 = Around(a0, facing, 0), n1 = Around(a1, facing, 0);
        const auto b0 = b.Vertex(Around(a0, radius, bottom), n0),
                   b1 = b.Vertex(Around(a1, radius, bottom), n1);
        const auto t0 = b.Vertex(Around(a0, radius, top), n0), t1 = b.Vertex(Around(a1, radius, top), n1);
        if (facing > 0)
            b.Quad(b0, t0, t1, b1);
        else
            b.Quad(b0, b1, t1, t0);
    }
}

// A flat ring (or a disc when `innerRadius` is 0) at height y, facing up (+1) or down (-1).
void AddRing(MeshBuilder& b, int segments, float innerRadius, float outerRadius, float y, float facing) {
    const Vector3 normal{0, facing, 0};
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const auto o0 = b.Vertex(Around(a0, outerRadius, y), normal),
                   o1 = b.Vertex(Around(a1, outerRadius, y), normal);
        // Without a hole the inner edge shrinks to a point, so one triangle per segment replaces
        // the quad.
        if (innerRadius <= 0) {
            const auto centre = b.Vertex({0, y, 0}, normal);
            if (facing > 0)
                b.Triangle(centre, o1, o0);
            else
                b.Triangle(centre, o0, o1);
            continue;
        }
        const auto i0 = b.Vertex(Around(a0, innerRadius, y), normal),
                   i1 = b.Vertex(Around(a1, innerRadius, y), normal);
        if (facing > 0)
            b.Quad(i0, i1, o1, o0);
        else
            b.Quad(i0, o0, o1, i1);
    }
}

MeshData MakeTube() {
    constexpr int kSegments = 40;
    constexpr float kOuter = 0.5f, kInner = 0.44f, kFloor = -0.44f;
    MeshBuilder b;
    AddWall(b, kSegments, kOuter, -0.5f, 0.5f, 1);
    // The inner wall starts at the floor, not at the bottom, which leaves a base 0.06 thick, the
    // same as the wall. The tube is open only at the top.
    AddWall(b, kSegments, kInner, kFloor, 0.5f, -1);
    AddRing(b, kSegments, kInner, kOuter, 0.5f, 1);
    AddRing(b, kSegments, 0, kOuter, -0.5f, -1);
    AddRing(b, kSegments, 0, kInner, kFloor, 1);
    return b.Take();
}

MeshData MakePlane() {
    MeshBuilder b;
    // Entry 2 faces +y, so the plane lies flat and is seen from above.
    AddFlatSquare(b, kCubeFaces[2], {0, 0, 0});
    return b.Take();
}

MeshData MakeQuad() {
    MeshBuilder b;
    // Entry 5 faces -z, so the quad stands upright.
    AddFlatSquare(b, kCubeFaces[5], {0, 0, 0});
    return b.Take();
}

MeshData MakeSphere() {
    constexpr int kRings = 16, kSegments = 32;
    MeshBuilder b;
    for (int j = 0; j <= kRings; ++j) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(j) / kRings;
        // The last column repeats the place of the first, giving 33 vertices in each of 17 rows,
        // so at(i + 1, j) needs no wrap-around.
        for (int i = 0; i <= kSegments; ++i) {
            const float around = kTwoPi * static_cast<float>(i) / kSegments;
            const Vector3 n{std::sin(polar) * std::cos(around), std::cos(polar),
                            std::sin(polar) * std::sin(around)};
            b.Vertex(n * 0.5f, n);
        }
    }
    // Works out indices from the order in which the loops above filled the empty builder: at(0, 1)
    // is 33.
    const auto at = [](int i, int j) { return static_cast<std::uint16_t>(j * (kSegments + 1) + i); };
    for (int j = 0; j < kRings; ++j) {
        for (int i = 0; i < kSegments; ++i) {
            // All vertices of a pole row share one place, so the triangle with an edge in that row
            // would have no area and is left out.
            if (j > 0) b.Triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            if (j + 1 < kRings) b.Triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    return b.Take();
}

MeshData Make(MeshKind kind) {
    switch (kind) {
        case MeshKind::Cube:
            return MakeCube();
        case MeshKind::RoundedBlock:
            return MakeRoundedBlock();
        case MeshKind::Tube:
            return MakeTube();
        case MeshKind::Plane:
            return MakePlane();
        case MeshKind::Quad:
            return MakeQuad();
        case MeshKind::Sphere:
            return MakeSphere();
        case MeshKind::Count:
            break;
    }
    // Reached for Count and for values outside the enum.
    return MakeCube();
}

}  // namespace

const MeshData& BuiltInMesh(MeshKind kind) {
    static const std::array<MeshData, kMeshKindCount> meshes = [] {
        std::array<MeshData, kMeshKindCount> all;
        for (std::size_t k = 0; k < kMeshKindCount; ++k) all[k] = Make(static_cast<MeshKind>(k));
        return all;
    }();
    const auto index = MeshIndex(kind);
    // An index out of range gets the first mesh, so the reference is valid for whatever kind is
    // passed.
    return meshes[index < kMeshKindCount ? index : 0];
}

}  // namespace engine
