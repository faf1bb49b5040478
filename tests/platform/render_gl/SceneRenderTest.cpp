/*
 * Draws small 3D scenes and checks the resulting pixels, draw statistics and screenshot messages.
 * Most tests place a camera and meshes, render, and ask the same camera where a world point falls
 * on the screen, so the expected pixel comes from the projection instead of fixed coordinates.
 * Colours are compared as shades, since lighting changes brightness. Tests that compare two states
 * render once before and once after the change within one scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render_gl/Screenshot.h"

namespace render_tests {
namespace {

using engine::Color;
using engine::MeshKind;
using engine::Vector3;

const Color kRed = Color::FromRgba8(0xF25C6EFF);
const Color kYellow = Color::FromRgba8(0xFFC93CFF);
const Color kBlue = Color::FromRgba8(0x4D9DE0FF);
const Color kGreen = Color::FromRgba8(0x5BC98AFF);

class SceneRenderTest : public RenderFixture {};

Vector3 ScreenPoint(const engine::Camera& camera, Vector3 world) {
    return camera.WorldToScreenPoint(world);
}

TEST_F(SceneRenderTest, CubesAppearWhereTheCameraProjectsThemInTheirColour) {
    engine::Camera& camera = AddCamera({0, 5, -10}, {0, 0, 0});
    struct Case {
        Vector3 position;
        Color color;
    };
    const Case cubes[] = {
        {{0, 0, 0}, kRed}, {{-3, 1, 2}, kYellow}, {{2.5f, -2, -1}, kBlue}, {{1, 3, 4}, kGreen}};
    for (const Case& c : cubes) AddMesh(MeshKind::Cube, c.color, c.position);
    const engine::FramePixels frame = Render();
    SavePicture("cubes_where_projected");
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    for (const Case& c : cubes) {
        const Vector3 centre = ScreenPoint(camera, c.position);
        // Half a unit to the right of the centre is the cube's side, so this is its half width in
        // pixels at that depth.
        const float halfWidth = std::fabs(ScreenPoint(camera, c.position + Vector3{0.5f, 0, 0}).x - centre.x);
        // A cube this small would make the samples below meaningless, so the test stops here.
        ASSERT_GT(halfWidth, 4.0f);
        const auto x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
        EXPECT_TRUE(IsShadeOf(frame.At(x, y), c.color)) << "cube at " << c.position.x << ", " << c.position.y;
        // Beyond the cube's silhouette lies the sky, on both sides.
        const int beyond = static_cast<int>(halfWidth * 2.5f);
        EXPECT_FALSE(IsShadeOf(frame.At(x - beyond, y), c.color));
        EXPECT_FALSE(IsShadeOf(frame.At(x + beyond, y), c.color));
    }
}

TEST_F(SceneRenderTest, LightShadesTopsBrightestAndKeepsEveryFaceInItsColour) {
    engine::Camera& camera = AddCamera({0, 6, -6}, {0, 0, 0});
    // Scale 2 puts the top face at y = 1 and the front face at z = -1, where the two sample points
    // below lie. Both are shifted by 0.3 away from the edge the faces share.
    AddMesh(MeshKind::Cube, kBlue, {0, 0, 0}, {2, 2, 2});
    const engine::FramePixels frame = Render();
    const Vector3 top = ScreenPoint(camera, {0, 1, 0.3f});
    const Vector3 front = ScreenPoint(camera, {0, -0.3f, -1});
    const Color topColor = frame.At(static_cast<int>(top.x), static_cast<int>(top.y));
    const Color frontColor = frame.At(static_cast<int>(front.x), static_cast<int>(front.y));
    EXPECT_TRUE(IsShadeOf(topColor, kBlue));
    EXPECT_TRUE(IsShadeOf(frontColor, kBlue));
    // Blue is the strongest channel of kBlue, so a difference in lighting shows most clearly
    // there.
    EXPECT_GT(topColor.b, frontColor.b + 0.03f);
}

// Scans right from `from` along a row while the pixels are `color`; returns the first x that is not.
int EdgeToTheRight(const engine::FramePixels& frame, Vector3 from, Color color) {
    int x = static_cast<int>(from.x);
    while (x < frame.width && IsShadeOf(frame.At(x, static_cast<int>(from.y)), color)) ++x;
    // Equals frame.width when the colour runs on to the border, so a caller must rule that out
    // before sampling beyond the edge.
    return x;
}

TEST_F(SceneRenderTest, AHighlightedCubeGetsARimInTheOutlineColour) {
    engine::Camera& camera = AddCamera({0, 4, -9}, {0, 0, 0});
    engine::MeshRenderer& cube = AddMesh(MeshKind::RoundedBlock, kYellow, {0, 0, 0}, {1.5f, 1.5f, 1.5f});
    auto& outline = cube.sceneObject().AddComponent<engine::Outline>();
    outline.color = Color::FromRgba8(0x7B2FF7FF);
    outline.width = 6;
    const Vector3 centre = ScreenPoint(camera, {0, 0, 0});

    // The edge and the sky colour are measured without the outline, because the rim will cover
    // exactly these pixels.
    engine::FramePixels plain = Render();
    const int edge = EdgeToTheRight(plain, centre, kYellow);
    ASSERT_LT(edge, kWidth);
    const Color sky = plain.At(edge + 3, static_cast<int>(centre.y));

    outline.SetHighlighted(true);
    engine::FramePixels highlighted = Render();
    SavePicture("outline_highlighted_block");
    // All three offsets lie within the 6 px rim and stay short of its outer border, where pixels
    // may blend with the sky.
    for (int dx : {1, 3, 4}) {
        EXPECT_TRUE(IsNear(highlighted.At(edge + dx, static_cast<int>(centre.y)), outline.color, 0.1f))
            << dx << " px out";
    }
    // Twice the rim's width out, the pixel must match the sky taken at 3 px, so the backdrop may
    // hardly vary along this row.
    EXPECT_TRUE(IsNear(highlighted.At(edge + 12, static_cast<int>(centre.y)), sky, 0.03f))
        << "the rim is 6 px wide";
    EXPECT_TRUE(IsShadeOf(highlighted.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kYellow))
        << "the block itself keeps its colour";

    // Looks again at the pixel 3 px out, which was rim a moment ago, to show that the outline goes
    // away and leaves nothing behind.
    outline.SetHighlighted(false);
    EXPECT_TRUE(IsNear(Render().At(edge + 3, static_cast<int>(centre.y)), sky, 0.03f));
}

TEST_F(SceneRenderTest, ABurstOfParticlesShowsAndFades) {
    AddCamera({0, 2, -8}, {0, 0, 0});
    engine::SceneObject& effect = engine::SceneObject::Create("burst");
    auto& burst = effect.AddComponent<engine::ParticleSystem>();
    burst.burstCount = 60;
    burst.spread = 180;
    burst.speed = {1, 3};
    burst.size = {0.15f, 0.25f};
    burst.lifetime = {0.5f, 0.8f};
    burst.gravity = 0.5f;
    burst.material.color = kRed;
    const auto countRed = [&](const engine::FramePixels& frame) {
        int count = 0;
        // Every second pixel in both directions is tested, a quarter of the frame, so a count of
        // 200 stands for roughly 800 red pixels.
        for (int y = 0; y < frame.height; y += 2) {
            for (int x = 0; x < frame.width; x += 2) count += IsShadeOf(frame.At(x, y), kRed) ? 1 : 0;
        }
        return count;
    };
    // Before Play nothing may count as red; this also proves that the backdrop does not pass for a
    // particle.
    EXPECT_EQ(countRed(Render()), 0);
    burst.Play();
    Step(6);
    const int shown = countRed(Render());
    SavePicture("particle_burst");
    EXPECT_GT(shown, 200);
    // Longer than the longest lifetime of 0.8 s, so the whole burst has expired.
    StepSeconds(1.0);
    EXPECT_EQ(countRed(Render()), 0);
}

TEST_F(SceneRenderTest, DrawCallsStayTheSameWhateverTheNumberOfCubes) {
    AddCamera({0, 10, -30}, {0, 0, 0});
    AddMesh(MeshKind::Cube, kRed, {0, 0, 0});
    AddMesh(MeshKind::Tube, kBlue, {3, 0, 0});
    Render();
    // The baseline already holds a cube and a tube. The 2000 cubes added next bring two new
    // colours but no new mesh kind, so an equal count shows that colour does not split a batch.
    const int few = renderer.lastFrameStats().drawCalls;
    for (int i = 0; i < 2000; ++i) {
        // Lays out 40 columns by 50 rows: i = 85 is green and stands at x = -15, y = -23.
        AddMesh(MeshKind::Cube, i % 2 ? kGreen : kYellow,
                {static_cast<float>(i % 40) - 20, static_cast<float>(i / 40) - 25, 5});
    }
    Render();
    EXPECT_EQ(renderer.lastFrameStats().drawCalls, few);
    EXPECT_EQ(renderer.lastFrameStats().meshInstances, 2002u);
}

TEST_F(SceneRenderTest, TheFrameFollowsTheScreenSizeAndTheProjectionWithIt) {
    engine::Camera& camera = AddCamera({0, 3, -8}, {0, 0, 0});
    AddMesh(MeshKind::Cube, kRed, {1, 0.5f, 0});
    // Set before Render so the frame is drawn at the new size. The cube stands off centre, where a
    // projection with the old proportions would put it elsewhere.
    engine::Screen::SetSize(300, 520);
    const engine::FramePixels frame = Render();
    ASSERT_EQ(frame.width, 300);
    ASSERT_EQ(frame.height, 520);
    const Vector3 centre = ScreenPoint(camera, {1, 0.5f, 0});
    EXPECT_TRUE(IsShadeOf(frame.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kRed));
}

TEST_F(SceneRenderTest, AScreenshotSaysWhyWhenThereIsNoFrame) {
    const auto file = OutputDir() / "never_written.png";
    // A file left from an earlier run would fail the last check, which wants proof that neither
    // failed save wrote anything.
    std::filesystem::remove(file);
    // Depends on no frame having been stepped in this test; the second message needs the renderer
    // detached.
    EXPECT_EQ(engine::Screenshot::Save(file), "no frame has been drawn yet");
    renderer.Detach();
    EXPECT_EQ(engine::Screenshot::Save(file), "nothing is being drawn, so there is no frame to save");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SceneRenderTest, WithoutACameraOnlyTheBackdropIsDrawn) {
    AddMesh(MeshKind::Cube, kRed, {0, 0, 0});
    const engine::FramePixels frame = Render();
    // An empty frame would let the loop below pass without looking at a single pixel.
    ASSERT_FALSE(frame.empty());
    for (int y = 0; y < frame.height; y += 50) {
        for (int x = 0; x < frame.width; x += 50) ASSERT_FALSE(IsShadeOf(frame.At(x, y), kRed));
    }
}

TEST_F(SceneRenderTest, TheGlCoreFallbackDrawsTheSameFrameWithTheSameShaders) {
    engine::Camera& camera = AddCamera({0, 4, -9}, {0, 0, 0});
    engine::MeshRenderer& block = AddMesh(MeshKind::RoundedBlock, kGreen, {0, 0, 0});
    // Rounded block, outline and half transparent sphere together make the comparison cover
    // opaque, rimmed and blended drawing.
    auto& outline = block.sceneObject().AddComponent<engine::Outline>();
    outline.highlighted = true;
    AddMesh(MeshKind::Sphere, Color{1, 1, 1, 0.5f}, {1, 1, -1});
    const engine::FramePixels es = Render();

    // The first frame is already read back, so the renderer can let go of its window and attach to
    // the other one. The scene objects stay as they are, which makes both frames show the same
    // scene.
    renderer.Detach();
    ASSERT_NE(backend_tests::TestWindow(backend_tests::TestContext::Core), nullptr);
    ASSERT_FALSE(backend_tests::TestWindow(backend_tests::TestContext::Core)->isGles());
    ASSERT_TRUE(renderer.Attach());
    const engine::FramePixels core = Render();
    SavePicture("gl_core_fallback");
    ASSERT_EQ(core.width, es.width);
    int differing = 0;
    for (int y = 0; y < es.height; ++y) {
        for (int x = 0; x < es.width; ++x)
            differing += IsNear(es.At(x, y), core.At(x, y), 3 / 255.0f) ? 0 : 1;
    }
    // One pixel in 500 may differ by more than 3 of 255 steps in some channel; on a 432 x 936
    // frame the count must stay below 808.
    EXPECT_LT(differing, es.width * es.height / 500) << "only stray edge pixels may differ";
    const Vector3 centre = ScreenPoint(camera, {0, 0, 0});
    EXPECT_TRUE(IsShadeOf(core.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kGreen));
}

}  // namespace
}  // namespace render_tests
