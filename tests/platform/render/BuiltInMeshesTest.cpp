/*
 * Checks the geometry of the built-in meshes, one table row per mesh kind. Both tests run once for
 * each row: the first measures the vertex positions against the row's bounds and checks the
 * normals, the second walks the index list in threes and compares the winding with those normals.
 * A kind missing from the table is not tested, so a new mesh needs a row here.
 */
#include <gtest/gtest.h>

#include "platform/render/BuiltInMeshes.h"

namespace {

using engine::MeshKind;
using engine::Vector3;

struct MeshCase {
    MeshKind kind;
    const char* name;
    Vector3 min, max;  // expected bounds
    bool convex;       // every normal points away from the centre
};

const MeshCase kMeshes[] = {
    {MeshKind::Cube, "Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {MeshKind::RoundedBlock, "RoundedBlock", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {MeshKind::Tube, "Tube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, false},
    {MeshKind::Plane, "Plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, false},
    {MeshKind::Quad, "Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false},
    {MeshKind::Sphere, "Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
};

class BuiltInMeshTest : public testing::TestWithParam<MeshCase> {};

TEST_P(BuiltInMeshTest, FillsTheUnitBoundsWithUnitNormals) {
    const auto& mesh = engine::BuiltInMesh(GetParam().kind);
    ASSERT_FALSE(mesh.vertices.empty());
    // Starts inside out, far beyond the expected bounds, so the first vertex replaces both
    // corners.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const auto& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
        EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
        if (GetParam().convex) {
            // The meshes are centred on the origin, so a position is also the direction out from
            // the centre. A normal at right angles to a flat mesh through the origin gives 0 here,
            // which is why Plane and Quad are not marked convex.
            EXPECT_GT(Vector3::Dot(v.normal, v.position), 0.0f);
        }
    }
    const float tolerance = 2e-3f;  // the sphere's rings meet the bounds only at a few points
    EXPECT_NEAR(lo.x, GetParam().min.x, tolerance);
    EXPECT_NEAR(lo.y, GetParam().min.y, tolerance);
    EXPECT_NEAR(lo.z, GetParam().min.z, tolerance);
    EXPECT_NEAR(hi.x, GetParam().max.x, tolerance);
    EXPECT_NEAR(hi.y, GetParam().max.y, tolerance);
    EXPECT_NEAR(hi.z, GetParam().max.z, tolerance);
}

// Back faces are culled, so a triangle wound the wrong way is a hole in the drawn mesh.
TEST_P(BuiltInMeshTest, TrianglesWindCounterClockwiseTowardsTheirNormals) {
    const auto& mesh = engine::BuiltInMesh(GetParam().kind);
    // A whole number of triangles keeps the reads at i + 1 and i + 2 inside the index list.
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_FALSE(mesh.indices.empty());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        // Stops before a bad index is used to read the vertices.
        ASSERT_LT(std::max({ia, ib, ic}), mesh.vertices.size());
        const auto &a = mesh.vertices[ia], &b = mesh.vertices[ib], &c = mesh.vertices[ic];
        // The length of this cross product is twice the triangle's area, so close to zero means
        // corners that coincide or lie on one line.
        const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(face.Magnitude(), 1e-7f) << "degenerate triangle " << i / 3;
        const Vector3 normals = a.normal + b.normal + c.normal;
        EXPECT_GT(Vector3::Dot(face, normals), 0.0f)
            << "triangle " << i / 3 << " faces away from its normals";
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, BuiltInMeshTest, testing::ValuesIn(kMeshes),
                         [](const testing::TestParamInfo<MeshCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
