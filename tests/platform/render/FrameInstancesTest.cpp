/*
 * Checks how scene renderers and live particles are collected into per-mesh batches of instances
 * before drawing. Each test sets up objects, calls Gather and reads the opaque, transparent or
 * outlined batch of a mesh kind. One FrameInstances object serves all gathers of a test, so
 * matrices and change marks carry over from one call to the next, and several tests depend on
 * that. Gather alone does not advance the engine; tests that need time to pass or destruction to
 * finish call Step first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/FrameInstances.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshInstance;
using engine::MeshKind;
using engine::MeshRenderer;
using engine::Vector3;

class FrameInstancesTest : public testing_support::EngineFixture {
protected:
    MeshRenderer& AddRenderer(const std::string& name, MeshKind kind, Color color,
                              engine::Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = kind;
        renderer.material.color = color;
        return renderer;
    }
    // Returns the member itself, not a copy, so the next call overwrites what an earlier result
    // refers to.
    const engine::FrameInstances& Gather() {
        frame.Gather(engine->Service<engine::RenderRegistry>(),
                     engine->FindService<engine::ParticleSimulation>());
        return frame;
    }
    // The world matrix is a flat array with its translation in elements 12 to 14.
    static Vector3 Translation(const MeshInstance& i) { return {i.world[12], i.world[13], i.world[14]}; }

    engine::FrameInstances frame;
    const Color red = Color::FromRgba8(0xE84A5FFF);
    const Color blue = Color::FromRgba8(0x3D8BFDFF);
};

TEST_F(FrameInstancesTest, GroupsVisibleRenderersByMeshWithTheirColourAndPlace) {
    for (int i = 0; i < 3; ++i)
        AddRenderer("cube", MeshKind::Cube, red).transform().SetPosition({float(i), 0, 0});
    AddRenderer("ball", MeshKind::Sphere, blue).transform().SetPosition({0, 2, 0});
    // The next three must be left out, each for a different reason: a disabled component, an
    // inactive object and a fully clear colour.
    AddRenderer("off", MeshKind::Cube, red).enabled = false;
    AddRenderer("hidden", MeshKind::Cube, red).gameObject().SetActive(false);
    AddRenderer("invisible", MeshKind::Cube, Color::clear());
    AddRenderer("glass", MeshKind::Tube, Color{1, 1, 1, 0.3f});

    Gather();
    ASSERT_EQ(frame.opaque(MeshKind::Cube).size(), 3u);
    EXPECT_EQ(frame.opaque(MeshKind::Cube)[2].color, red);
    // Adds the three x values, 0 + 1 + 2, so the test does not depend on the order inside the
    // batch.
    EXPECT_EQ(Translation(frame.opaque(MeshKind::Cube)[1]).x +
                  Translation(frame.opaque(MeshKind::Cube)[2]).x +
                  Translation(frame.opaque(MeshKind::Cube)[0]).x,
              3.0f);
    ASSERT_EQ(frame.opaque(MeshKind::Sphere).size(), 1u);
    EXPECT_EQ(Translation(frame.opaque(MeshKind::Sphere)[0]), (Vector3{0, 2, 0}));
    EXPECT_TRUE(frame.opaque(MeshKind::Tube).empty());
    ASSERT_EQ(frame.transparent(MeshKind::Tube).size(), 1u);
    // Three cubes, one sphere and one see-through tube: the total covers opaque and transparent
    // instances alike.
    EXPECT_EQ(frame.instanceCount(), 5u);
}

TEST_F(FrameInstancesTest, WorldMatricesFollowParentsMovedAfterAnEarlierFrame) {
    GameObject& holder = GameObject::Create("holder");
    AddRenderer("voxel", MeshKind::Cube, red, &holder.transform()).transform().SetLocalPosition({1, 0, 0});
    // This first gather matters: a matrix kept from it and not refreshed would show up in the
    // checks after the holder moves.
    EXPECT_EQ(Translation(Gather().opaque(MeshKind::Cube)[0]), (Vector3{1, 0, 0}));

    holder.transform().SetPosition({0, 5, 0});
    EXPECT_EQ(Translation(Gather().opaque(MeshKind::Cube)[0]), (Vector3{1, 5, 0}));

    holder.transform().SetLocalEulerAngles({0, 90, 0});
    const Vector3 turned = Translation(Gather().opaque(MeshKind::Cube)[0]);
    // Compares with the transform's own answer, so the test need not say which way a positive turn
    // goes.
    const Vector3 expected = holder.transform().GetChild(0)->position();
    EXPECT_NEAR(Vector3::Distance(turned, expected), 0.0f, 1e-5f);
    // A quarter turn moves the voxel from one unit along x to one unit along z, about 1.41 away
    // from its old place, so a stale matrix fails here.
    EXPECT_GT(Vector3::Distance(turned, {1, 5, 0}), 1.0f);

    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({10, 0, 0});
    // With false the voxel keeps its local (1, 0, 0), so below a parent at x = 10 it lands on 11,
    // and the old holder's offset and turn no longer count.
    holder.transform().GetChild(0)->SetParent(&other.transform(), false);
    EXPECT_EQ(Translation(Gather().opaque(MeshKind::Cube)[0]), (Vector3{11, 0, 0}));
}

// An unchanged batch is not uploaded again, so every change that shows must mark its batch changed.
TEST_F(FrameInstancesTest, ABatchIsChangedExactlyWhenWhatItDrawsChanged) {
    MeshRenderer& first = AddRenderer("a", MeshKind::Cube, red);
    AddRenderer("b", MeshKind::Cube, red).transform().SetPosition({2, 0, 0});
    // The first gather fills an empty batch, which counts as a change; the second finds nothing
    // new.
    EXPECT_TRUE(Gather().opaque(MeshKind::Cube).changed());
    EXPECT_FALSE(Gather().opaque(MeshKind::Cube).changed());

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The order matters, as each case starts from the state the last one left: "shown again" only
    // changes something because "hidden" ran before it.
    const Case cases[] = {
        {"moved",
         [&] {
             first.transform().SetPosition({0, 1, 0});
         }},
        {"recoloured", [&] { first.material.color = blue; }},
        {"hidden", [&] { first.enabled = false; }},
        {"shown again", [&] { first.enabled = true; }},
        {"one more", [&] { AddRenderer("c", MeshKind::Cube, red); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(Gather().opaque(MeshKind::Cube).changed()) << c.what;
        // A second gather with nothing touched must clear the mark, or the batch would be uploaded
        // each frame.
        EXPECT_FALSE(Gather().opaque(MeshKind::Cube).changed()) << c.what << ", then left alone";
    }

    // With the first one hidden the others move up a slot, and each brings its own matrix along.
    first.enabled = false;
    Gather();
    // Three cubes exist by now, counting the one added by the last case, and hiding the first
    // leaves two.
    ASSERT_EQ(frame.opaque(MeshKind::Cube).size(), 2u);
    EXPECT_EQ(Translation(frame.opaque(MeshKind::Cube)[0]), (Vector3{2, 0, 0}));
    EXPECT_EQ(Translation(frame.opaque(MeshKind::Cube)[1]), (Vector3{0, 0, 0}));
}

TEST_F(FrameInstancesTest, AHighlightedOutlineMarksEveryActiveRendererBelowIt) {
    GameObject& block = GameObject::Create("block");
    auto& outline = block.AddComponent<engine::Outline>();
    outline.color = blue;
    outline.width = 5;
    AddRenderer("body", MeshKind::RoundedBlock, red, &block.transform());
    AddRenderer("cap", MeshKind::Cube, red, &block.transform());
    // The inactive part and the bystander outside the block are the two cubes that must get no
    // outline.
    AddRenderer("hiddenPart", MeshKind::Cube, red, &block.transform()).gameObject().SetActive(false);
    AddRenderer("bystander", MeshKind::Cube, red);

    Gather();
    EXPECT_TRUE(frame.outlined(MeshKind::RoundedBlock).empty()) << "not highlighted yet";

    struct Case {
        const char* what;
        bool highlighted, enabled;
        std::size_t expectedCubes;
    };
    // The outline shows only when it is both highlighted and enabled. The block has one visible
    // cube and one visible rounded block, so a single expected count fits both kinds.
    for (const Case& c : {Case{"highlighted", true, true, 1}, Case{"outline disabled", true, false, 0},
                          Case{"switched off", false, true, 0}}) {
        outline.SetHighlighted(c.highlighted);
        outline.enabled = c.enabled;
        Gather();
        EXPECT_EQ(frame.outlined(MeshKind::Cube).size(), c.expectedCubes) << c.what;
        EXPECT_EQ(frame.outlined(MeshKind::RoundedBlock).size(), c.expectedCubes) << c.what;
    }

    outline.SetHighlighted(true);
    outline.enabled = true;
    Gather();
    // An outlined renderer appears twice: in the outlined batch with the outline's colour, and in
    // its normal batch with its own colour. Both entries carry the width.
    const MeshInstance& rim = frame.outlined(MeshKind::RoundedBlock)[0];
    EXPECT_EQ(rim.color, blue);
    EXPECT_EQ(rim.outline, 5.0f);
    EXPECT_EQ(frame.opaque(MeshKind::RoundedBlock)[0].color, red);
    EXPECT_EQ(frame.opaque(MeshKind::RoundedBlock)[0].outline, 5.0f);
    int flaggedCubes = 0;
    // Two cubes are gathered, the cap and the bystander, and only the cap may have a width above
    // 0.
    for (const MeshInstance& cube : frame.opaque(MeshKind::Cube)) flaggedCubes += cube.outline > 0 ? 1 : 0;
    EXPECT_EQ(flaggedCubes, 1) << "the bystander stays plain";
}

TEST_F(FrameInstancesTest, LiveParticlesJoinTheBatchOfTheirMeshWhileFadingOnesDrawSeeThrough) {
    GameObject& effect = GameObject::Create("burst");
    auto& particles = effect.AddComponent<engine::ParticleSystem>();
    particles.mesh = MeshKind::Sphere;
    particles.burstCount = 7;
    particles.startColor = blue;
    particles.Play();
    // No step is needed before this, since Play creates the burst at once.
    Gather();
    ASSERT_EQ(frame.opaque(MeshKind::Sphere).size(), 7u);
    EXPECT_EQ(frame.opaque(MeshKind::Sphere)[0].color, blue);

    particles.colorOverLifeEnd = Color{1, 1, 1, 0};
    // Fading follows age, so a step has to pass before the particles drop below full alpha and
    // change batch.
    Step();
    Gather();
    EXPECT_TRUE(frame.opaque(MeshKind::Sphere).empty());
    EXPECT_EQ(frame.transparent(MeshKind::Sphere).size(), 7u);

    // The particles are still alive, but those of an inactive object are not drawn.
    effect.SetActive(false);
    Gather();
    EXPECT_TRUE(frame.transparent(MeshKind::Sphere).empty());
}

TEST_F(FrameInstancesTest, DestroyedRenderersLeaveAtTheEndOfTheFrame) {
    std::vector<GameObject*> cubes;
    for (int i = 0; i < 4; ++i) cubes.push_back(&AddRenderer("cube", MeshKind::Cube, red).gameObject());
    engine::Destroy(*cubes[1]);
    // Destruction waits for the end of the frame, so the cube is still gathered until the next
    // step.
    EXPECT_EQ(Gather().opaque(MeshKind::Cube).size(), 4u);
    Step();
    EXPECT_EQ(Gather().opaque(MeshKind::Cube).size(), 3u);
    // The registry itself must shrink too, otherwise it would keep a pointer to a destroyed
    // renderer.
    EXPECT_EQ(engine->Service<engine::RenderRegistry>().renderers.size(), 3u);
}

}  // namespace
