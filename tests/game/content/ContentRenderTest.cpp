/*
 * Plays the real main scene with the bot and reads back pixels to see that what the game reports
 * is also what is drawn. A test opens a level, lets the bot play until a condition holds, waits
 * for movement to settle, then projects an object's position to the screen and compares the pixel
 * there with the object's colour. The renderer belongs to the engine's services; the fixture
 * attaches it and detaches it again. Screenshots are saved along the way for a person to look at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineFixture.h"
#include "TestWindow.h"
#include "app/bot/Bot.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelOrder.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/UIButtonController.h"
#include "game/ui/UIController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render_gl/GlRenderer.h"
#include "platform/render_gl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tools/levels/GameSession.h"
#include "tools/levels/LevelFacts.h"

namespace {

// The pixel is `color` under some light: the same hue, brighter or darker.
bool IsShadeOf(engine::Color pixel, engine::Color color) {
    // k is the brightness that brings `color` closest to the pixel by least squares. For color
    // (0.2, 0.6, 0.4) and pixel (0.1, 0.3, 0.2), dot is 0.28 and norm 0.56, so k is 0.5 and
    // nothing is left over: a match.
    const float dot = pixel.r * color.r + pixel.g * color.g + pixel.b * color.b;
    const float norm = color.r * color.r + color.g * color.g + color.b * color.b;
    // Black has no hue to scale, so k becomes 0 and the test below rejects it, whatever the pixel.
    const float k = norm > 0 ? dot / norm : 0;
    // The limits on k keep out near-black and blown-out pixels, and the limit per channel keeps
    // out other hues. A grey pixel of 0.3 against (0.2, 0.6, 0.4) gives k of about 0.64, but red
    // is off by 0.17 and fails.
    return k > 0.45f && k < 1.4f && std::fabs(pixel.r - color.r * k) < 0.1f &&
           std::fabs(pixel.g - color.g * k) < 0.1f && std::fabs(pixel.b - color.b * k) < 0.1f;
}

// The main scene drawn into the offscreen window at a phone's proportions, played by the bot.
class ContentRenderTest : public testing_support::EngineFixture {
protected:
    ContentRenderTest() : renderer(engine->Service<engine::GlRenderer>()) {
        if (backend_tests::TestWindow()) {
            EXPECT_TRUE(renderer.Attach());
        }
        engine::Screen::SetSize(backend_tests::kTestWindowWidth, backend_tests::kTestWindowHeight);
        levels::GameSession::RegisterComponents();
        engine::SceneManager::Get().SetBuildList(levels::GameSession::BuildList());
    }
    ~ContentRenderTest() override { renderer.Detach(); }

    void Open(int level = 1) {
        ASSERT_TRUE(engine::SceneManager::Get().LoadScene(levels::GameSession::kMainScene));
        // The controller comes with the loaded scene, so the level is chosen after the load and
        // before the first frames build it.
        game::LevelController::Instance()->setCurrentLevelManual = level;
        Step(3);
        board = game::LevelController::Instance()
                    ->CurrentLevelObject()
                    ->FindInChildren<game::SlotController>();
        ASSERT_TRUE(board);
    }

    // The one-based number of the first level with the most places on its board.
    static int LargestBoard() {
        const auto order = engine::Assets::LoadData<game::LevelOrder>("levels/LevelOrder.json");
        int largest = 1;
        int places = 0;
        // If the order cannot be loaded the loop does not run and level 1 is returned.
        for (std::size_t i = 0; order && i < order->levelOrder.size(); ++i) {
            const levels::LevelFacts facts = levels::ReadLevelFacts(*order->levelOrder[i]);
            // The strict comparison keeps the earlier level on a tie. Eight slots of five places
            // count as 40, so a later level of 40 does not replace it.
            if (facts.slots * facts.capacity > places) {
                places = facts.slots * facts.capacity;
                largest = static_cast<int>(i) + 1;
            }
        }
        return largest;
    }

    void PlayUntil(const std::function<bool()>& done) {
        // The cap is 36000 frames, ten minutes at 60 frames a second. Reaching it is not reported,
        // so a caller has to check afterwards that the state it wanted was reached. A condition
        // that already holds runs no frame.
        for (int frame = 0; frame < 60 * 600 && !done(); ++frame) {
            // The bot acts before the step, so its input is part of the frame about to run.
            player.BeforeFrame();
            Step();
        }
    }

    engine::Color PixelAt(engine::Vector3 world) const {
        // The pixel comes from the frame last drawn while the position is the current one, so the
        // object should have been at rest for the last step.
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return renderer.ReadFrame().At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Just inside the left end of a button's pill, clear of its label.
    engine::Color PixelOn(const engine::Button& button) const {
        const engine::UiRect rect = button.Find<engine::RectTransform>()->screenRect();
        // For a button 200 pixels wide starting at x = 100, this samples x = 116 at mid-height.
        return renderer.ReadFrame().At(static_cast<int>(rect.x + 0.08f * rect.width),
                                       static_cast<int>(rect.center().y));
    }

    // The paid voxel nearest the player, which nothing can hide.
    const engine::MeshRenderer* FrontVoxel() const {
        // The nearest voxel is the one with the smallest z, as the player looks from the negative
        // side. The result stays null when no voxel is found, so callers check it before use.
        const engine::MeshRenderer* front = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (const auto* voxel :
             board->VoxelModel()->sceneObject().FindAllInChildren<engine::MeshRenderer>()) {
            if (voxel->transform().position().z < nearest) {
                nearest = voxel->transform().position().z;
                front = voxel;
            }
        }
        return front;
    }

    void Save(const std::string& name) const {
        EXPECT_EQ(engine::Screenshot::Save(OutputDir() / (name + ".png")), "");
    }

    engine::GlRenderer& renderer;
    // Null until Open has found the board in the loaded level.
    game::SlotController* board = nullptr;
    bot::Bot player;
};

TEST_F(ContentRenderTest, ALevelInPlayShowsItsBoardBlocksModelAndHud) {
    Open();
    PlayUntil([&] {
        int blocks = 0;
        for (const game::Slot* slot : board->Slots()) blocks += slot->BlockCount();
        // Both conditions are needed: enough voxels for the model to have a front, and enough
        // blocks left on the board for the colour loop to have something to check.
        return board->VoxelModel()->ActivatedVoxelCount() > 60 && blocks >= 4;
    });
    StepSeconds(1.5);  // the bot rests, so blocks and voxels settle
    Save("level_in_play");
    const game::UIController* ui = game::UIController::Instance();
    EXPECT_TRUE(IsShadeOf(PixelOn(*ui->AddBlockButton.Get()), engine::Color::FromRgba8(0x3DBE5CFF)));
    int blocksSeen = 0;
    for (const game::Slot* slot : board->Slots()) {
        for (const game::Block* block : slot->Blocks()) {
            EXPECT_TRUE(IsShadeOf(PixelAt(block->transform().position()), block->Color()))
                << slot->sceneObject().Path() << " block " << blocksSeen;
            ++blocksSeen;
        }
    }
    // Without this the test would pass on a board with no blocks, since the loop above would check
    // nothing.
    EXPECT_GT(blocksSeen, 0);
    const engine::MeshRenderer* voxel = FrontVoxel();
    ASSERT_TRUE(voxel);
    EXPECT_TRUE(IsShadeOf(PixelAt(voxel->transform().position()), voxel->material.color));
}

// A board of eight slots of five places in two rows, on a phone's screen with the HUD around it.
TEST_F(ContentRenderTest, TheLargestBoardFitsBetweenTheHudsButtons) {
    Open(LargestBoard());
    StepSeconds(0.5);
    Save("largest_board");
    const game::UIController* ui = game::UIController::Instance();
    // Screen y grows upwards, so yMax is the button's upper edge, and a larger y means higher on
    // the screen.
    const float buttonsTop = ui->AddBlockButton.Get()->Find<engine::RectTransform>()->screenRect().yMax();
    for (const game::Slot* slot : board->Slots()) {
        // front() on an empty slot would be undefined, so the test stops here rather than going
        // on.
        ASSERT_FALSE(slot->Blocks().empty());
        const engine::Vector3 bottom =
            engine::Camera::main()->WorldToScreenPoint(slot->Blocks().front()->transform().position());
        // The block's centre is compared, not its lower edge.
        EXPECT_GT(bottom.y, buttonsTop) << slot->sceneObject().Path();
        EXPECT_TRUE(IsShadeOf(PixelAt(slot->Blocks().front()->transform().position()),
                              slot->Blocks().front()->Color()))
            << slot->sceneObject().Path();
    }
}

TEST_F(ContentRenderTest, TheWinViewShowsTheFinishedModelThenTheWinScreen) {
    Open();
    PlayUntil([&] { return board->IsFinished(); });
    // A finished board can be won or lost; only a win leaves no voxel hidden, and the views below
    // appear after a win.
    ASSERT_EQ(board->VoxelModel()->HiddenVoxelCount(), 0) << "the bot lost the first level";
    StepSeconds(2);  // the camera's blend to the win view
    Save("win_view");
    const game::UIController* ui = game::UIController::Instance();
    // The same spot matched this colour during play, so a mismatch now shows that the button is no
    // longer drawn there.
    EXPECT_FALSE(IsShadeOf(PixelOn(*ui->AddBlockButton.Get()), engine::Color::FromRgba8(0x3DBE5CFF)))
        << "the HUD is hidden";
    const engine::MeshRenderer* voxel = FrontVoxel();
    ASSERT_TRUE(voxel);
    EXPECT_TRUE(IsShadeOf(PixelAt(voxel->transform().position()), voxel->material.color));
    // Together with the wait above, the win screen has 5.5 seconds from the end of the level to
    // appear.
    StepSeconds(3.5);
    Save("win_screen");
    EXPECT_TRUE(IsShadeOf(PixelOn(*game::UIButtonController::Instance()->continueButton.Get()),
                          engine::Color::FromRgba8(0x3DBE5CFF)));
}

}  // namespace
