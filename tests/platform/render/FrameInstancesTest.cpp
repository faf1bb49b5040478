/*
 * Checks what FrameInstances collects for drawing from mesh renderers and particles. A test builds
 * a scene, calls Gather and then looks at the result in two ways: Drawn gives the instances in
 * world space, and Version tells whether the stored lists were touched. Instances are stored
 * relative to their parent, with the parent's matrix kept once per group, so a moved parent can
 * change the first view and not the second. The same `frame` is gathered into again and again
 * within a test, so later calls start from what earlier ones left, and a change to the scene shows
 * after the next Gather.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "EngineFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/FrameInstances.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::MeshInstance;
using engine::MeshKind;
using engine::MeshRenderer;
using engine::Vector3;

class FrameInstancesTest : public testing_support::EngineFixture {
protected:
    MeshRenderer& AddRenderer(const std::string& name, MeshKind kind, Color color,
                              engine::Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = kind;
        renderer.material.color = color;
        return renderer;
    }
    const engine::FrameInstances& Gather() {
        frame.Gather(engine->Service<engine::RenderRegistry>(),
                     engine->FindService<engine::ParticleSimulation>());
        // Hands back the fixture's own frame, so a reference kept from one call shows the contents
        // of the next Gather.
        return frame;
    }
    // What is drawn of a mesh, renderers and particles, each instance in world space.
    std::vector<MeshInstance> Drawn(MeshKind kind, bool transparent = false) const {
        std::vector<MeshInstance> drawn;
        for (const auto& group : frame.groups()) {
            // A slot in the group list can be empty, so it is tested before use here and in
            // Version.
            if (!group) continue;
            // Taken by value because the matrix is rewritten below; the stored instance must stay
            // relative to its parent.
            for (MeshInstance instance : group->Pool(kind, transparent).list().instances) {
                engine::Matrix4x4 local;
                local.m = instance.world;
                // Parent on the left, local on the right: a voxel at local (1, 0, 0) under a
                // parent at (0, 5, 0) comes out at (1, 5, 0).
                instance.world = (group->parentWorld * local).m;
                drawn.push_back(instance);
            }
        }
        // Particles belong to no parent group, and their matrices are taken as world space without
        // further multiplication.
        const auto particles = frame.particles(kind, transparent).instances();
        drawn.insert(drawn.end(), particles.begin(), particles.end());
        return drawn;
    }
    // Moves whenever anything a renderer of `kind` draws changes.
    std::uint64_t Version(MeshKind kind) const {
        // Adds up the opaque and see-through lists of all groups. The number has no meaning by
        // itself; tests compare the sums of two Gather calls for being equal or not.
        std::uint64_t sum = 0;
        for (const auto& group : frame.groups()) {
            if (group)
                sum += group->Pool(kind, false).list().version + group->Pool(kind, true).list().version;
        }
        return sum;
    }
    // The matrix is stored column by column, so elements 12 to 14 hold the translation.
    static Vector3 Translation(const MeshInstance& i) { return {i.world[12], i.world[13], i.world[14]}; }
    Vector3 GatherFirstCube() {
        Gather();
        const auto cubes = Drawn(MeshKind::Cube);
        // With nothing drawn, a place no test expects is returned, so the comparison fails instead
        // of cubes[0] being read from an empty vector.
        return cubes.empty() ? Vector3{-99, -99, -99} : Translation(cubes[0]);
    }
    static float SumOfX(const std::vector<MeshInstance>& instances) {
        float sum = 0;
        for (const MeshInstance& i : instances) sum += Translation(i).x;
        return sum;
    }

    engine::FrameInstances frame;
    const Color red = Color::FromRgba8(0xE84A5FFF);
    const Color blue = Color::FromRgba8(0x3D8BFDFF);
};

TEST_F(FrameInstancesTest, GroupsVisibleRenderersByMeshWithTheirColourAndPlace) {
    for (int i = 0; i < 3; ++i)
        AddRenderer("cube", MeshKind::Cube, red).transform().SetPosition({float(i), 0, 0});
    AddRenderer("ball", MeshKind::Sphere, blue).transform().SetPosition({0, 2, 0});
    // This and the next two renderers must be left out for different reasons: a disabled
    // component, an inactive object and a fully transparent colour.
    AddRenderer("off", MeshKind::Cube, red).enabled = false;
    AddRenderer("hidden", MeshKind::Cube, red).sceneObject().SetEnabled(false);
    AddRenderer("invisible", MeshKind::Cube, Color::clear());
    // An alpha of 0.3 puts the tube in the see-through pool, so the opaque pool for tubes has to
    // stay empty.
    AddRenderer("glass", MeshKind::Tube, Color{1, 1, 1, 0.3f});

    Gather();
    const auto cubes = Drawn(MeshKind::Cube);
    ASSERT_EQ(cubes.size(), 3u);
    EXPECT_EQ(cubes[2].color, red);
    // The cubes sit at x = 0, 1 and 2. The sum of 3 checks their places without relying on the
    // order in which they are listed.
    EXPECT_EQ(SumOfX(cubes), 3.0f);
    ASSERT_EQ(Drawn(MeshKind::Sphere).size(), 1u);
    EXPECT_EQ(Translation(Drawn(MeshKind::Sphere)[0]), (Vector3{0, 2, 0}));
    EXPECT_TRUE(Drawn(MeshKind::Tube).empty());
    ASSERT_EQ(Drawn(MeshKind::Tube, true).size(), 1u);
    // Three cubes, the ball and the glass tube; see-through instances count too.
    EXPECT_EQ(frame.instanceCount(), 5u);
}

TEST_F(FrameInstancesTest, WorldMatricesFollowParentsMovedAfterAnEarlierFrame) {
    SceneObject& holder = SceneObject::Create("holder");
    AddRenderer("voxel", MeshKind::Cube, red, &holder.transform()).transform().SetLocalPosition({1, 0, 0});
    EXPECT_EQ(GatherFirstCube(), (Vector3{1, 0, 0}));

    // Only the parent moves. The voxel's own transform is not touched, yet its drawn place must
    // follow.
    holder.transform().SetPosition({0, 5, 0});
    EXPECT_EQ(GatherFirstCube(), (Vector3{1, 5, 0}));

    holder.transform().SetLocalEulerAngles({0, 90, 0});
    const Vector3 turned = GatherFirstCube();
    const Vector3 expected = holder.transform().GetChild(0)->position();
    EXPECT_NEAR(Vector3::Distance(turned, expected), 0.0f, 1e-5f);
    // Rules out a stale result: a quarter turn about the holder takes the voxel about 1.41 units
    // from (1, 5, 0), so standing still would fail here.
    EXPECT_GT(Vector3::Distance(turned, {1, 5, 0}), 1.0f);

    SceneObject& other = SceneObject::Create("other");
    other.transform().SetPosition({10, 0, 0});
    // Passing false keeps the local position (1, 0, 0), so under the new parent at x = 10 the
    // voxel lands at 11, free of the holder's turn.
    holder.transform().GetChild(0)->SetParent(&other.transform(), false);
    EXPECT_EQ(GatherFirstCube(), (Vector3{11, 0, 0}));

    // Its new parent goes; the voxel, kept by a grandparent, is drawn under that one.
    SceneObject& keeper = SceneObject::Create("keeper");
    keeper.transform().SetPosition({0, 0, 3});
    other.transform().SetParent(&keeper.transform(), false);
    // The local position (1, 0, 0) is kept once more and now counts from the keeper at z = 3,
    // which gives (1, 0, 3).
    other.transform().GetChild(0)->SetParent(&keeper.transform(), false);
    engine::Destroy(other);
    // Destroy takes effect at the end of the frame, so this step is needed for the voxel's former
    // parent to be really gone before the next Gather.
    Step();
    ASSERT_EQ(Gather().instanceCount(), 1u);
    EXPECT_EQ(Translation(Drawn(MeshKind::Cube)[0]), (Vector3{1, 0, 3}));
}

// A model that turns as a whole moves by its parent's matrix: its voxels' instances stay as uploaded.
TEST_F(FrameInstancesTest, ATurningModelChangesOneMatrixAndNoInstance) {
    SceneObject& model = SceneObject::Create("model");
    for (int i = 0; i < 50; ++i)
        AddRenderer("voxel", MeshKind::Cube, red, &model.transform())
            .transform()
            .SetLocalPosition({float(i), 0, 0});
    Gather();
    const std::uint64_t uploaded = Version(MeshKind::Cube);
    model.transform().Rotate({0, 30, 0});
    model.transform().SetPosition({0, 2, 0});
    Gather();
    // Fifty voxels have moved on screen, but the lists hold the same parent-relative matrices as
    // before.
    EXPECT_EQ(Version(MeshKind::Cube), uploaded);
    const auto voxels = Drawn(MeshKind::Cube);
    ASSERT_EQ(voxels.size(), 50u);
    for (const MeshInstance& voxel : voxels) {
        // Recovers which voxel this is without relying on list order. Voxel i sits i units from
        // the model's origin and turning keeps that distance, so the voxel at distance 7 must be
        // at the model's local (7, 0, 0).
        const float along = std::round(Vector3::Distance(Translation(voxel), {0, 2, 0}));
        const Vector3 expected = model.transform().TransformPoint({along, 0, 0});
        EXPECT_NEAR(Vector3::Distance(Translation(voxel), expected), 0.0f, 1e-4f);
    }
}

// An unchanged list is not uploaded again, so every change that shows must move its version.
TEST_F(FrameInstancesTest, AListChangesExactlyWhenWhatItDrawsChanged) {
    SceneObject& model = SceneObject::Create("model");
    MeshRenderer& first = AddRenderer("a", MeshKind::Cube, red);
    AddRenderer("b", MeshKind::Cube, red).transform().SetPosition({2, 0, 0});
    MeshRenderer& voxel = AddRenderer("voxel", MeshKind::Cube, red, &model.transform());
    Gather();
    std::uint64_t version = Version(MeshKind::Cube);
    // Gathering twice with no change in between must leave the version alone.
    Gather();
    EXPECT_EQ(Version(MeshKind::Cube), version);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The rows run in order on one scene and build on each other: "shown again" undoes "hidden",
    // and the added cube stays. Each row is compared with the version its predecessor left.
    const Case cases[] = {
        {"moved",
         [&] {
             first.transform().SetPosition({0, 1, 0});
         }},
        {"recoloured", [&] { first.material.color = blue; }},
        {"hidden", [&] { first.enabled = false; }},
        {"shown again", [&] { first.enabled = true; }},
        {"given a symbol", [&] { first.symbol = 4; }},
        {"one more", [&] { AddRenderer("c", MeshKind::Cube, red); }},
        {"a voxel moved",
         [&] {
             voxel.transform().SetLocalPosition({0, 0, 1});
         }},
        {"a voxel deactivated", [&] { voxel.sceneObject().SetEnabled(false); }},
        {"a voxel activated", [&] { voxel.sceneObject().SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        c.change();
        Gather();
        EXPECT_NE(Version(MeshKind::Cube), version) << c.what;
        version = Version(MeshKind::Cube);
        // A second Gather without a change shows that the update happened once and does not repeat
        // every frame.
        Gather();
        EXPECT_EQ(Version(MeshKind::Cube), version) << c.what << ", then left alone";
    }

    // With the first one hidden the others keep their own matrices.
    first.enabled = false;
    Gather();
    const auto cubes = Drawn(MeshKind::Cube);
    ASSERT_EQ(cubes.size(), 3u);
    // What remains is b at x = 2, and c and the voxel at x = 0. A cube drawn with a neighbour's
    // matrix would change the sum.
    EXPECT_EQ(SumOfX(cubes), 2.0f);
}

TEST_F(FrameInstancesTest, AHighlightedOutlineMarksEveryActiveRendererBelowIt) {
    SceneObject& block = SceneObject::Create("block");
    auto& outline = block.AddComponent<engine::Outline>();
    outline.color = blue;
    outline.width = 5;
    AddRenderer("body", MeshKind::RoundedBlock, red, &block.transform());
    AddRenderer("cap", MeshKind::Cube, red, &block.transform());
    // Inactive, so of the two cubes below the block only the cap may be outlined. The bystander
    // has no outline above it.
    AddRenderer("hiddenPart", MeshKind::Cube, red, &block.transform()).sceneObject().SetEnabled(false);
    AddRenderer("bystander", MeshKind::Cube, red);

    Gather();
    EXPECT_TRUE(frame.outlined(MeshKind::RoundedBlock).empty()) << "not highlighted yet";

    struct Case {
        const char* what;
        bool highlighted, enabled;
        std::size_t expectedCubes;
    };
    // Showing the outline takes both flags; each of the last two rows turns one of them off and
    // expects the marks to disappear.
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
    // The reference points into `frame` and stays good for the checks below because Drawn only
    // reads; another Gather could invalidate it.
    const MeshInstance& rim = frame.outlined(MeshKind::RoundedBlock)[0];
    EXPECT_EQ(rim.color, blue);
    EXPECT_EQ(rim.outline, 5.0f);
    // The rim takes the outline's colour while the block keeps its own red. The block's ordinary
    // instance carries the width as well.
    EXPECT_EQ(Drawn(MeshKind::RoundedBlock)[0].color, red);
    EXPECT_EQ(Drawn(MeshKind::RoundedBlock)[0].outline, 5.0f);
    int flaggedCubes = 0;
    for (const MeshInstance& cube : Drawn(MeshKind::Cube)) flaggedCubes += cube.outline > 0 ? 1 : 0;
    EXPECT_EQ(flaggedCubes, 1) << "the bystander stays plain";
}

TEST_F(FrameInstancesTest, LiveParticlesJoinTheBatchOfTheirMeshWhileFadingOnesDrawSeeThrough) {
    SceneObject& effect = SceneObject::Create("burst");
    auto& particles = effect.AddComponent<engine::ParticleSystem>();
    particles.mesh = MeshKind::Sphere;
    particles.burstCount = 7;
    particles.startColor = blue;
    particles.Play();
    Gather();
    ASSERT_EQ(Drawn(MeshKind::Sphere).size(), 7u);
    EXPECT_EQ(Drawn(MeshKind::Sphere)[0].color, blue);

    // An end colour with zero alpha makes the particles fade. After one more frame all seven are
    // expected in the see-through list and none in the opaque one.
    particles.colorOverLifeEnd = Color{1, 1, 1, 0};
    Step();
    Gather();
    EXPECT_TRUE(Drawn(MeshKind::Sphere).empty());
    EXPECT_EQ(Drawn(MeshKind::Sphere, true).size(), 7u);

    effect.SetEnabled(false);
    Gather();
    EXPECT_TRUE(Drawn(MeshKind::Sphere, true).empty());
}

TEST_F(FrameInstancesTest, DestroyedRenderersLeaveAtTheEndOfTheFrame) {
    std::vector<SceneObject*> cubes;
    for (int i = 0; i < 4; ++i) cubes.push_back(&AddRenderer("cube", MeshKind::Cube, red).sceneObject());
    engine::Destroy(*cubes[1]);
    // Destroy only marks the object: it is still gathered in this frame, and Step then removes it
    // from both the drawn instances and the registry.
    EXPECT_EQ(Gather().instanceCount(), 4u);
    Step();
    EXPECT_EQ(Gather().instanceCount(), 3u);
    EXPECT_EQ(engine->Service<engine::RenderRegistry>().renderers.size(), 3u);
}

}  // namespace
