/*
 * Loads each level of the shipped order in turn and measures where its board and model land on the
 * screen. World positions are projected through the main camera and compared with the screen size
 * in pixels. The fixture sets that size before any scene loads and puts the old one back at the
 * end, because it is global state shared with other tests. Nothing is drawn, so the checks rest on
 * projection alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelOrder.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "tools/levels/GameSession.h"

namespace {

// How far each hidden voxel hangs above its place (the level generator's drop height).
constexpr float kVoxelDrop = 3.0f;

// Every shipped level on a 1080 x 2340 phone, seen from the play camera.
class BoardFramingTest : public testing_support::EngineFixture {
protected:
    BoardFramingTest() {
        levels::GameSession::RegisterComponents();
        engine::SceneManager::Get().SetBuildList(levels::GameSession::BuildList());
        engine::Screen::SetSize(1080, 2340);
    }
    ~BoardFramingTest() override { engine::Screen::SetSize(_width, _height); }

    static engine::Vector3 OnScreen(engine::Vector3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world);
    }

    // Member initialisers run before the constructor's body, so these hold the size from before
    // the phone's was set.
    int _width = engine::Screen::width();
    int _height = engine::Screen::height();
};

TEST_F(BoardFramingTest, EveryBoardSpansMostOfTheWidthWithItsWholeModelInView) {
    const auto order = engine::Assets::LoadData<game::LevelOrder>("levels/LevelOrder.json");
    ASSERT_TRUE(order);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    for (std::size_t level = 1; level <= order->levelOrder.size(); ++level) {
        ASSERT_TRUE(engine::SceneManager::Get().LoadScene(levels::GameSession::kMainScene));
        // The controller belongs to the scene just loaded, so the level number, counted from one,
        // is set after the load and before the frames that build the level.
        game::LevelController::Instance()->setCurrentLevelManual = static_cast<int>(level);
        Step(3);
        const engine::SceneObject* root = game::LevelController::Instance()->CurrentLevelObject();
        ASSERT_TRUE(root);
        const auto* board = root->FindInChildren<game::SlotController>();
        ASSERT_TRUE(board && board->VoxelModel()) << level;
        const engine::Transform* base = board->transform().Find("Board/Base");
        ASSERT_TRUE(base) << level;
        const engine::Vector3 centre = base->position();
        // Half the world scale is the distance from centre to face, which holds for a base mesh
        // one unit wide.
        const engine::Vector3 half = base->lossyScale() * 0.5f;
        float left = width;
        float right = 0;
        for (float dx : {-half.x, half.x}) {
            for (float dz : {-half.z, half.z}) {
                // With +half.y these are the corners of the top face. Perspective makes near and
                // far edges differ in width, so all four are projected.
                const engine::Vector3 corner = OnScreen(centre + engine::Vector3(dx, half.y, dz));
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
            }
        }
        // At 1080 pixels wide the board has to span at least 756.
        EXPECT_GE(right - left, 0.7f * width) << "level " << level << " spans " << (right - left) / width;
        EXPECT_GE(left, 0) << "level " << level;
        EXPECT_LE(right, width) << "level " << level;
        float top = 0;
        for (const auto* voxel :
             board->VoxelModel()->sceneObject().FindAllInChildren<engine::MeshRenderer>()) {
            // No voxel has dropped this soon after loading, so the same drop comes off each one: a
            // voxel hanging at y = 5 is checked at y = 2.
            const engine::Vector3 placed =
                OnScreen(voxel->transform().position() - engine::Vector3(0, kVoxelDrop, 0));
            EXPECT_TRUE(placed.x >= 0 && placed.x <= width) << "level " << level;
            top = std::max(top, placed.y);
        }
        EXPECT_LT(top, height) << "level " << level << ": the finished model's top is off the screen";
    }
}

}  // namespace
