/*
 * Assembles a full game scene out of engine objects, lets it run for 1.2 seconds, draws it and
 * saves the picture. The builders for the board, the voxel model, the effects and the HUD create
 * their objects directly in the scene and hand nothing back to the test. The palette is shared
 * between them, so a colour changed there shows up in blocks, model, confetti and HUD alike. The
 * checks at the end read the renderer's statistics for the last frame, so they must follow Render.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace render_tests {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::MeshKind;
using engine::Vector2;
using engine::Vector3;

// The order matters because the builders pick by index: entries 0 to 3 colour the stacked blocks,
// 4 the lifted run, 0 the model's cap, and 3 the progress fill and the button.
const Color kPalette[] = {Color::FromRgba8(0xF25C6EFF), Color::FromRgba8(0xFFC93CFF),
                          Color::FromRgba8(0x4D9DE0FF), Color::FromRgba8(0x5BC98AFF),
                          Color::FromRgba8(0xA66CFFFF), Color::FromRgba8(0xFF8C42FF)};
const Color kHighlight = Color::FromRgba8(0xFFFFFFFF);

// A board as the game shows one: glass slots holding blocks, a lifted run with its outline, a voxel model
// building up behind, confetti, landing dust and the HUD. Written as a picture to look at.
class DemoSceneTest : public RenderFixture {
protected:
    void BuildBoard() {
        AddMesh(MeshKind::Plane, Color::FromRgba8(0xF6EBDDFF), {0, 0, 0}, {16, 1, 30});
        // One row per slot, from the bottom up, as palette indices; -1 ends a stack early, so {0,
        // 2, 2, -1} gives three blocks.
        const int stacks[4][4] = {{0, 2, 2, -1}, {1, 3, 0, 0}, {3, 1, -1, -1}, {2, 0, 1, 1}};
        for (int slot = 0; slot < 4; ++slot) {
            // Centres the four slots around zero: x is -2.4, -0.8, 0.8 and 2.4.
            const float x = (static_cast<float>(slot) - 1.5f) * 1.6f;
            AddMesh(MeshKind::Tube, Color{1, 1, 1, 0.28f}, {x, 1.7f, 0}, {1.15f, 3.4f, 1.15f});
            // The bound on level is tested before the array is read, so a full slot such as {1, 3,
            // 0, 0} does not run past its row.
            for (int level = 0; level < 4 && stacks[slot][level] >= 0; ++level) {
                AddMesh(MeshKind::RoundedBlock, kPalette[stacks[slot][level]],
                        {x, 0.5f + 0.78f * static_cast<float>(level), 0}, {0.9f, 0.72f, 0.9f});
            }
        }
        // The run of the third slot, lifted and outlined as one.
        SceneObject& run = SceneObject::Create("Run");
        run.AddComponent<engine::Outline>().highlighted = true;
        run.Find<engine::Outline>()->color = kHighlight;
        for (int i = 0; i < 2; ++i) {
            // x = 0.8 is the centre of the third slot, (2 - 1.5) * 1.6. The outline sits on the
            // parent, so the blocks must become children of Run to be rimmed together.
            AddMesh(MeshKind::RoundedBlock, kPalette[4], {0.8f, 4.0f + 0.78f * static_cast<float>(i), 0},
                    {0.9f, 0.72f, 0.9f})
                .transform()
                .SetParent(&run.transform());
        }
    }

    // A mushroom of voxels, half built from the bottom up.
    void BuildModel() {
        SceneObject& holder = SceneObject::Create("Model");
        holder.transform().SetPosition({0, 0, 5.5f});
        // Serves as both cube scale and grid step, so neighbouring voxels touch without gaps.
        const float size = 0.22f;
        for (int y = 0; y < 18; ++y) {
            for (int z = -8; z <= 8; ++z) {
                for (int x = -8; x <= 8; ++x) {
                    const float r = std::sqrt(static_cast<float>(x * x + z * z));
                    const bool stem = y < 8 && r < 3.2f;
                    // The cap is widest at y = 9 with radius 8.5 and loses 0.9 per layer either
                    // way: 7.6 at y = 8, 5.8 at y = 12.
                    const bool cap =
                        y >= 8 && y < 16 && r < 8.5f - std::fabs(static_cast<float>(y) - 9.0f) * 0.9f;
                    if (!stem && !cap) continue;
                    // Stops the cap after layer 12. What remains is 296 stem and 817 cap cubes,
                    // 1113 in all, which by itself passes the instance count the test asks for.
                    if (y > 12) continue;  // still building
                    // Sums can be negative, but a multiple of five still leaves remainder 0: x =
                    // -5, z = -4, y = 8 gives -5 and so a dot.
                    const bool dot = cap && ((x + 2 * z + y) % 5 == 0);
                    const Color color = stem  ? Color::FromRgba8(0xFFF1D6FF)
                                        : dot ? Color::white()
                                              : kPalette[0];
                    AddMesh(MeshKind::Cube, color, {0, 0, 0}, {size, size, size})
                        .transform()
                        .SetParent(&holder.transform(), false);
                    // The cube just parented is taken to be the last child, so this must directly
                    // follow SetParent. The extra half size in y lifts the lowest layer to stand
                    // on the holder's origin: x = 3, y = 0, z = -2 lands at (0.66, 0.11, -0.44).
                    holder.transform()
                        .GetChild(holder.transform().childCount() - 1)
                        ->SetLocalPosition({static_cast<float>(x) * size,
                                            static_cast<float>(y) * size + size * 0.5f,
                                            static_cast<float>(z) * size});
                }
            }
        }
    }

    void BuildEffects() {
        auto& confetti = SceneObject::Create("Confetti").AddComponent<engine::ParticleSystem>();
        confetti.transform().SetPosition({0, 8, 1});
        confetti.transform().SetEulerAngles({90, 0, 0});
        confetti.mesh = MeshKind::Quad;
        confetti.looping = true;
        // No burst, just a steady stream. The shortest lifetime, 2.5 s, outlasts the 1.2 s the
        // test runs, so no piece has expired when the picture is taken.
        confetti.burstCount = 0;
        confetti.emissionRate = 90;
        confetti.spread = 60;
        confetti.speed = {2, 5};
        confetti.size = {0.14f, 0.22f};
        confetti.lifetime = {2.5f, 3.5f};
        confetti.spinSpeed = {180, 540};
        confetti.gravity = 0.15f;
        confetti.drag = 0.6f;
        confetti.startColors.assign(std::begin(kPalette), std::end(kPalette));
        confetti.Play();

        auto& dust = SceneObject::Create("Dust").AddComponent<engine::ParticleSystem>();
        // Just above the top block of the fourth slot, whose centre is at x = 2.4, y = 2.84.
        dust.transform().SetPosition({2.4f, 3.25f, -0.3f});
        dust.mesh = MeshKind::Sphere;
        dust.shape = engine::ParticleShape::Ring;
        dust.spread = 20;
        dust.burstCount = 14;
        dust.speed = {0.8f, 1.4f};
        dust.size = {0.12f, 0.2f};
        dust.endSize = 0.3f;
        dust.lifetime = {0.5f, 0.7f};
        dust.gravity = 0;
        dust.drag = 2;
        dust.colorOverLifeEnd = Color{1, 1, 1, 0};
        dust.looping = true;
        // Looping at 0.6 s against lifetimes of 0.5 to 0.7 s keeps dust in the air, so the picture
        // does not depend on catching a single puff.
        dust.duration = 0.6f;
        dust.Play();
    }

    engine::RectTransform& Element(engine::Transform& parent, Vector2 anchor, Vector2 position,
                                   Vector2 size) {
        SceneObject& object = SceneObject::Create("Element", &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Both anchors share one point, so the element keeps its own size instead of stretching
        // with its parent, and its position is an offset from that point.
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    engine::Image& Panel(engine::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                         Color color, float radius) {
        auto& image = Element(parent, anchor, position, size).sceneObject().AddComponent<engine::Image>();
        image.color = color;
        image.cornerRadius = radius;
        return image;
    }
    engine::Text& Label(engine::Transform& parent, Vector2 position, Vector2 size, const char* text,
                        float fontSize) {
        auto& label = Element(parent, {0.5f, 0.5f}, position, size).sceneObject().AddComponent<engine::Text>();
        label.text = text;
        label.fontSize = fontSize;
        label.bold = true;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.color = Color::white();
        return label;
    }

    void BuildHud() {
        auto& canvas = SceneObject::Create("Canvas").AddComponent<engine::Canvas>();
        engine::Transform& root = canvas.transform();
        // Anchor y = 1 is the top edge, hence the negative offsets; the button hangs on y = 0 and
        // moves up by 220. Each bar's radius is half its height (60 of 120, 50 of 100, 18 of 36,
        // 85 of 170), which makes the ends fully round.
        auto& level = Panel(root, {0.5f, 1}, {0, -150}, {420, 120}, Color::FromRgba8(0x2B3A67E6), 60);
        Label(level.transform(), {0, 0}, {400, 110}, "Level 12", 64);
        auto& money = Panel(root, {1, 1}, {-190, -150}, {300, 100}, Color::FromRgba8(0x2B3A67E6), 50);
        auto& coin = Panel(money.transform(), {0.5f, 0.5f}, {-95, 0}, {80, 80}, Color::white(), 0);
        coin.sprite = "icons/money.png";
        Label(money.transform(), {40, 0}, {180, 90}, "x120", 52);
        auto& progress = Panel(root, {0.5f, 1}, {0, -270}, {600, 36}, Color::FromRgba8(0xFFFFFF80), 18);
        auto& fill = Panel(progress.transform(), {0.5f, 0.5f}, {0, 0}, {600, 36}, kPalette[3], 18);
        fill.fillMethod = engine::UiFill::Horizontal;
        // The fill has the same size as its track, so 0.62 shows 372 of the 600 units.
        fill.fillAmount = 0.62f;
        auto& button = Panel(root, {0.5f, 0}, {0, 220}, {560, 170}, kPalette[3], 85);
        Label(button.transform(), {45, 0}, {420, 140}, "Add Blocks", 66);
        auto& plus = Panel(button.transform(), {0.5f, 0.5f}, {-200, 0}, {80, 80}, Color::white(), 0);
        plus.sprite = "icons/plus.png";
    }
};

TEST_F(DemoSceneTest, ABoardWithItsModelEffectsAndHudDrawsInAFewCalls) {
    AddCamera({0, 9.5f, -10.5f}, {0, 2.2f, 1.5f});
    BuildBoard();
    BuildModel();
    BuildEffects();
    BuildHud();
    // Gives the particle systems time to fill the air; Render then steps one more frame and draws
    // it.
    StepSeconds(1.2);
    Render();
    SavePicture("demo_board");
    EXPECT_LE(renderer.lastFrameStats().drawCalls, 25);
    EXPECT_GT(renderer.lastFrameStats().meshInstances, 1000u);
}

}  // namespace
}  // namespace render_tests
