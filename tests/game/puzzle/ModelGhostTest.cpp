/*
 * Checks the see-through copy of the reward model that shows where voxels are still to come. Ghost
 * cube i stands for voxel i, and the tests compare the two by index. Paying voxels switches them
 * on in the model, and the ghost follows when the next frame runs.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/puzzle/ModelGhost.h"
#include "game/puzzle/VoxelModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

class ModelGhostTest : public board_tests::BoardFixture {
protected:
    // The single block in four places cannot fill its slot, so voxels appear only when a test
    // activates them.
    void StartGhost(int voxels) {
        board_tests::BoardSpec layout{{{4, 1}}, voxels};
        layout.ghost = true;
        StartBoard(layout);
    }
    game::ModelGhost& Ghost() const { return *Object("Level/Level/Ghost").Find<game::ModelGhost>(); }
    engine::Transform& GhostCube(int i) const { return *Object("Level/Level/Ghost").transform().GetChild(i); }
    engine::Transform& Voxel(int i) const {
        return Object("Level/Level/Model/Mesh/V" + std::to_string(i)).transform();
    }
};

TEST_F(ModelGhostTest, StandsWhereEachVoxelComesToRestSeeThroughAndOutsideTheModel) {
    StartGhost(8);
    ASSERT_EQ(Object("Level/Level/Ghost").transform().childCount(), 8);
    EXPECT_EQ(Ghost().ShownCount(), 8);
    EXPECT_EQ(Model().HiddenVoxelCount(), 8) << "the model counts only its own voxels";
    for (int i = 0; i < 8; ++i) {
        const engine::Transform& cube = GhostCube(i);
        EXPECT_TRUE(cube.sceneObject().enabledInHierarchy());
        EXPECT_EQ(cube.position(), Model().RestingPosition(Voxel(i)));
        // World scale is compared because the ghost and the model hang under different parents.
        EXPECT_EQ(cube.lossyScale(), Voxel(i).lossyScale());
        const auto* renderer = cube.sceneObject().Find<engine::MeshRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_GT(renderer->material.color.a, 0.0f);
        EXPECT_LT(renderer->material.color.a, 1.0f) << "drawn see-through, after the solid objects";
    }
}

TEST_F(ModelGhostTest, EachPaidVoxelReplacesItsOwnGhostFromTheNextFrame) {
    StartGhost(8);
    Model().ActivateVoxels(3);
    // The ghost catches up during a frame, so the count is 8 - 3 = 5 only after this step.
    Step();
    EXPECT_EQ(Ghost().ShownCount(), 5);
    for (int i = 0; i < 8; ++i) {
        // Exactly one of each pair is switched on, so a place never shows both cubes or neither.
        EXPECT_EQ(GhostCube(i).sceneObject().enabledSelf(), !Voxel(i).sceneObject().enabledSelf()) << i;
    }
    Model().Complete();
    Step();
    EXPECT_EQ(Ghost().ShownCount(), 0);
}

}  // namespace
