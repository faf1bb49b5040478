/*
 * Pays voxels into a model and checks which pieces appear, how many stay hidden and when the win
 * event fires. Payments reveal hidden pieces from the lowest up, and the one that leaves none
 * hidden wins. The later tests change where the pieces come from: a tree given as JSON, an empty
 * list, or a voxel file read by an importer while the board is built.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/VoxelModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vox/VoxWriter.h"

namespace {

using nlohmann::json;

class VoxelModelTest : public board_tests::BoardFixture {
protected:
    // The listener is added after the board is started, because the model it belongs to exists
    // from then on; wins raised during the start are not counted.
    void StartModel(int voxels, json pieces = nullptr) {
        board_tests::BoardSpec layout{{{4, 1}}, voxels};
        layout.modelPieces = std::move(pieces);
        StartBoard(layout);
        Model().OnWin.AddListener([this] { ++wins; });
    }
    // Reads the piece's own switch, so a disabled parent does not make a paid voxel look hidden.
    bool Shown(const std::string& piece) const {
        return Object("Level/Level/Model/Mesh/" + piece).enabledSelf();
    }
    int wins = 0;
};

TEST_F(VoxelModelTest, PaymentsShowTheLowestHiddenVoxelsAndTheLastOneWins) {
    StartModel(100);
    EXPECT_EQ(Model().HiddenVoxelCount(), 100);
    EXPECT_FALSE(Shown("V0")) << "every voxel is hidden before the first payment";
    Model().ActivateVoxels(2);
    EXPECT_TRUE(Shown("V0") && Shown("V1"));
    EXPECT_FALSE(Shown("V2")) << "equal heights go in the order of the tree";
    Model().ActivateVoxels(6);
    EXPECT_TRUE(Shown("V7"));
    EXPECT_FALSE(Shown("V8"));
    // Eleven payments of 8 add 88 to the 8 already paid, so 96 are shown and 4 stay hidden.
    for (int clear = 2; clear <= 12; ++clear) Model().ActivateVoxels(8);
    EXPECT_EQ(Model().HiddenVoxelCount(), 4);
    EXPECT_EQ(wins, 0);
    // 4 of these 8 finish the model and the other 4 have nothing to pay for.
    Model().ActivateVoxels(8);
    EXPECT_EQ(Model().HiddenVoxelCount(), 0);
    EXPECT_EQ(Model().ActivatedVoxelCount(), 100) << "credit beyond the last voxel is dropped";
    EXPECT_EQ(wins, 1);
}

TEST_F(VoxelModelTest, PaymentsOfNothingChangeNothing) {
    StartModel(8);
    Model().ActivateVoxels(0);
    Model().ActivateVoxels(-3);
    EXPECT_EQ(Model().HiddenVoxelCount(), 8);
    EXPECT_EQ(wins, 0);
}

TEST_F(VoxelModelTest, AChildWithoutARendererGivesItsOwnChildrenAsVoxels) {
    // Heights decide the order: Low at 0, Cube at 0.5, High at 1. Group has no renderer, so its
    // children count in its place, but the descent stops there: High and Low count even without
    // renderers, and Deep belongs to Low.
    StartModel(0, json::parse(R"([
        {"name": "Group", "children": [
            {"name": "High", "position": [0, 1, 0]},
            {"name": "Low", "children": [{"name": "Deep", "components": [{"type": "MeshRenderer"}]}]}]},
        {"name": "Cube", "position": [0, 0.5, 0], "components": [{"type": "MeshRenderer"}]}])"));
    EXPECT_EQ(Model().HiddenVoxelCount(), 3) << "Low, Cube and High; not Group, not Deep";
    // Group must stay enabled, or its paid children could not be seen.
    EXPECT_TRUE(Shown("Group"));
    Model().ActivateVoxels(1);
    EXPECT_TRUE(Shown("Group/Low"));
    EXPECT_FALSE(Shown("Cube"));
    Model().ActivateVoxels(1);
    EXPECT_TRUE(Shown("Cube"));
    EXPECT_FALSE(Shown("Group/High"));
    Model().ActivateVoxels(1);
    EXPECT_EQ(wins, 1);
}

TEST_F(VoxelModelTest, AModelWithoutPiecesWinsAtTheFirstPaymentAndEveryLaterPaymentWinsAgain) {
    StartModel(0, json::array());
    // A payment of 0 is ignored while voxels are hidden, as the test above shows, but with none
    // hidden it wins.
    Model().ActivateVoxels(0);
    EXPECT_EQ(wins, 1);
    // Listeners of the win event must therefore cope with being called more than once.
    Model().ActivateVoxels(4);
    EXPECT_EQ(wins, 2) << "a payment after completion wins again";
}

TEST_F(VoxelModelTest, APaidVoxelDropsByTheModelsHeightWithABounce) {
    StartModel(4);
    engine::Transform& voxel = Object("Level/Level/Model/Mesh/V0").transform();
    const float start = voxel.position().y;
    // The drop distance is the height of the model object itself, so moving that object changes
    // how far voxels fall.
    const float modelHeight = Object("Level/Level/Model").transform().position().y;
    Model().ActivateVoxels(1);
    // Speed-based at 30 units a second over 6 units: 0.2 s; the out-bounce lands early and hops back up.
    StepSeconds(0.15);
    // Half the drop is a loose bound that holds during the bounce as well.
    EXPECT_LT(voxel.position().y, start - modelHeight * 0.5f);
    StepSeconds(0.1);
    // 0.25 s have passed by now, more than the 0.2 s the drop takes, so the voxel must be at rest.
    EXPECT_NEAR(voxel.position().y, start - modelHeight, 1e-4f);
}

TEST_F(VoxelModelTest, CompletePaysEveryHiddenVoxelAndWins) {
    StartModel(12);
    Model().ActivateVoxels(5);
    // Pays the remaining 7 in one go, and the win must fire once, not once for each voxel.
    Model().Complete();
    EXPECT_EQ(Model().HiddenVoxelCount(), 0);
    EXPECT_EQ(Model().ActivatedVoxelCount(), 12);
    EXPECT_TRUE(Shown("V11"));
    EXPECT_EQ(wins, 1);
}

TEST_F(VoxelModelTest, TheImporterBuildsOneColouredCubePerCellStandingOnTheOrigin) {
    engine::VoxModel vox;
    vox.sizeX = 2;
    vox.sizeY = 3;
    vox.sizeZ = 1;
    // The fourth number of a voxel is its palette index, which is how the two cubes get red and
    // blue.
    vox.voxels = {{0, 0, 0, 1}, {1, 2, 0, 2}};
    vox.palette[1] = {255, 0, 0, 255};
    vox.palette[2] = {0, 0, 255, 255};
    // The file has to be on disk before the board starts, as the importer reads it then; an empty
    // string means the write succeeded.
    ASSERT_EQ(engine::VoxWriter::WriteFile(documents / "tiny.vox", vox), "");
    StartModel(0, json::parse(R"([{"name": "Imported", "components": [
        {"type": "VoxelModelImporter", "file": "tiny.vox", "voxelSize": 0.5}]}])"));

    engine::Transform& imported = Object("Level/Level/Model/Mesh/Imported").transform();
    ASSERT_EQ(imported.childCount(), 2);
    // The importer's object has no renderer, so the cubes built below it count as the voxels.
    EXPECT_EQ(Model().HiddenVoxelCount(), 2);
    const engine::Transform& low = *imported.GetChild(0);
    const engine::Transform& high = *imported.GetChild(1);
    // Cell centres are scaled by 0.5 and centred across the width: x is (0 + 0.5 - 1) * 0.5 =
    // -0.25, and y is (0 + 0.5) * 0.5 = 0.25, so the cube's base lies at 0.
    EXPECT_EQ(low.localPosition(), (engine::Vector3{-0.25f, 0.25f, 0}));
    // Cell y = 2 gives (2 + 0.5) * 0.5 = 1.25.
    EXPECT_EQ(high.localPosition(), (engine::Vector3{0.25f, 1.25f, 0})) << "the third cell up stands highest";
    EXPECT_EQ(low.localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(engine::FormatColor(low.sceneObject().Find<engine::MeshRenderer>()->material.color),
              "#FF0000FF");
    EXPECT_EQ(engine::FormatColor(high.sceneObject().Find<engine::MeshRenderer>()->material.color),
              "#0000FFFF");
}

TEST_F(VoxelModelTest, AFileThatCannotBeReadIsReportedAndBuildsNothing) {
    StartModel(0, json::parse(R"([{"name": "Imported", "components": [
        {"type": "VoxelModelImporter", "file": "missing.vox"}]}])"));
    EXPECT_TRUE(HasLog("missing.vox"));
    EXPECT_EQ(Object("Level/Level/Model/Mesh/Imported").transform().childCount(), 0);
    EXPECT_EQ(SlotAt(0).BlockCount(), 1) << "the rest of the level plays on";
}

}  // namespace
