/*
 * Checks that the symbols on cube faces can be told apart by shape and by tone. Cubes are laid out
 * in a grid facing the camera, drawn in one frame, and each front face is sampled into a bit mask
 * of the points that differ from its plain shade. The masks are then measured for coverage and
 * compared pair by pair. The grid position, colour and symbol of a cube all follow from its cell
 * number, so drawing and sampling agree.
 */
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <cmath>

#include "RenderFixture.h"
#include "platform/engine/SceneObject.h"

namespace render_tests {
namespace {

using engine::Color;
using engine::MeshKind;
using engine::MeshRenderer;
using engine::Vector3;

const Color kLight = Color::FromRgba8(0xFFC93CFF);
const Color kDark = Color::FromRgba8(0x1B2A4EFF);
constexpr float kSize = 1.6f;
constexpr int kGrid = 24;  // samples across the middle of a face
using FaceMask = std::bitset<kGrid * kGrid>;

// Rec. 709 weights; the result serves just to tell which of two colours is lighter.
float Luma(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Cubes seen face on, one per symbol, with a plain one and one whose symbol is out of range.
class SymbolRenderTest : public RenderFixture {
protected:
    SymbolRenderTest() : camera(AddCamera({0, 0, -14}, {0, 0, 0})) {}

    // Three cells to a row, from the top row down: cell 0 is at (-2.1, 4.2), cell 4 at (0, 2.1).
    // The step of 2.1 leaves 0.5 between cubes of 1.6.
    static Vector3 CentreOf(int cell) {
        return {static_cast<float>(cell % 3 - 1) * 2.1f, static_cast<float>(2 - cell / 3) * 2.1f, 0};
    }
    static Color ColourOf(int cell) { return cell % 2 ? kDark : kLight; }

    // Which samples of the cube's front face differ from the face's own plain shade, and which way.
    FaceMask Symbol(const engine::FramePixels& frame, int cell, int* lighter = nullptr) const {
        const Vector3 centre = CentreOf(cell);
        // u and v run from -1 to 1 across the face turned to the camera.
        const auto at = [&](float u, float v) {
            const Vector3 point = camera.WorldToScreenPoint(
                centre + Vector3{u * kSize * 0.5f, v * kSize * 0.5f, -kSize * 0.5f});
            return frame.At(static_cast<int>(point.x), static_cast<int>(point.y));
        };
        // Beyond every shape, and short of the darkened edges.
        const Color plain = at(0.76f, 0.76f);
        FaceMask mask;
        for (int j = 0; j < kGrid; ++j) {
            for (int i = 0; i < kGrid; ++i) {
                // Samples sit in the middle of their grid steps, so they run from -0.69 to 0.69.
                const float u = -0.72f + 1.44f * (static_cast<float>(i) + 0.5f) / kGrid;
                const float v = -0.72f + 1.44f * (static_cast<float>(j) + 0.5f) / kGrid;
                const Color pixel = at(u, v);
                if (IsNear(pixel, plain, 0.12f)) continue;
                mask.set(static_cast<std::size_t>(j * kGrid + i));
                // A vote over the differing samples: above zero means most are lighter than the
                // face. It adds to the caller's value, which must start at 0.
                if (lighter) *lighter += Luma(pixel) > Luma(plain) ? 1 : -1;
            }
        }
        return mask;
    }

    engine::Camera& camera;
};

TEST_F(SymbolRenderTest, EachSymbolIsItsOwnShapeInAToneThatStandsOut) {
    constexpr int kSymbols = MeshRenderer::kSymbolCount;
    for (int cell = 0; cell < kSymbols + 2; ++cell) {
        MeshRenderer& cube = AddMesh(MeshKind::Cube, ColourOf(cell), CentreOf(cell), {kSize, kSize, kSize});
        // The last two cells carry no symbol and the first number past the valid range.
        cube.symbol = cell < kSymbols ? cell : cell == kSymbols ? MeshRenderer::kNoSymbol : kSymbols;
    }
    const engine::FramePixels frame = Render();
    SavePicture("symbols");

    const float faceWidth = camera.WorldToScreenPoint({kSize * 0.5f, 0, -kSize * 0.5f}).x -
                            camera.WorldToScreenPoint({-kSize * 0.5f, 0, -kSize * 0.5f}).x;
    // At 60 px the sampled 72 percent spans about 43 px, so the 24 samples lie almost 2 px apart.
    ASSERT_GT(std::fabs(faceWidth), 60.0f) << "faces too small to tell shapes apart";

    std::array<FaceMask, kSymbols> masks;
    for (int s = 0; s < kSymbols; ++s) {
        int lighter = 0;
        masks[s] = Symbol(frame, s, &lighter);
        const std::size_t covered = masks[s].count();
        // Out of 576 samples, a symbol must cover more than 48 and fewer than 432.
        EXPECT_GT(covered, kGrid * kGrid / 12) << "symbol " << s << " is missing";
        EXPECT_LT(covered, kGrid * kGrid * 3 / 4) << "symbol " << s << " floods its face";
        if (ColourOf(s) == kLight) {
            EXPECT_LT(lighter, 0) << "symbol " << s << " should be darker than a light block";
        } else {
            EXPECT_GT(lighter, 0) << "symbol " << s << " should be lighter than a dark block";
        }
    }
    for (int a = 0; a < kSymbols; ++a) {
        for (int b = a + 1; b < kSymbols; ++b) {
            // XOR keeps the samples that belong to just one of the two shapes; more than 23 are
            // needed.
            EXPECT_GT((masks[a] ^ masks[b]).count(), kGrid * kGrid / 25)
                << "symbols " << a << " and " << b << " look alike";
        }
    }
    EXPECT_EQ(Symbol(frame, kSymbols).count(), 0u) << "a block without a symbol is plain";
    EXPECT_EQ(Symbol(frame, kSymbols + 1).count(), 0u) << "an unknown symbol draws nothing";
}

}  // namespace
}  // namespace render_tests
