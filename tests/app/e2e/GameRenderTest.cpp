/*
 * Plays the real main scene with the bot, then draws chosen moments and checks what is visible. A
 * test opens a level, lets PlayUntil run the bot without drawing, calls StartDrawing, steps to the
 * moment it wants and saves a picture. Most checks then take a Footprint of an object, which draws
 * the frame with and without it, and compare its pixels with the object's rectangle, position or
 * colour. The bot acts only inside PlayUntil, so the game gets no taps from it while pictures are
 * taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "EngineFixture.h"
#include "Footprint.h"
#include "TestWindow.h"
#include "app/bot/Bot.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/SaveLoadController.h"
#include "game/feedback/CameraController.h"
#include "game/feedback/MoneyParticleController.h"
#include "game/feedback/Star.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/Storage.h"
#include "game/ui/UIController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/render_gl/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render_gl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tools/levels/GameSession.h"

namespace e2e {
namespace {

constexpr int kWidth = backend_tests::kTestWindowWidth;
constexpr int kHeight = backend_tests::kTestWindowHeight;
// After the win screen appears: its three stars have popped and the reward's coins are in the air.
constexpr double kStarsPopped = 1.0;

// Direct children only, gathered into a list of their own.
std::vector<engine::SceneObject*> ChildrenOf(const engine::Component& component) {
    std::vector<engine::SceneObject*> children;
    const engine::Transform& parent = component.transform();
    for (int i = 0; i < parent.childCount(); ++i) children.push_back(&parent.GetChild(i)->sceneObject());
    return children;
}

// The main scene drawn into the test program's offscreen window (SDL's offscreen driver, Mesa's software
// renderer) while the bot plays it. Frames are drawn only on the way to a picture, so the play before
// runs at headless speed.
class GameRenderTest : public testing_support::EngineFixture {
protected:
    GameRenderTest() : renderer(engine->Service<engine::GlRenderer>()), window(backend_tests::TestWindow()) {
        // The screen has the window's size, so UI rectangles and projected points can be compared
        // directly with pixels of the frame.
        engine::Screen::SetSize(kWidth, kHeight);
        levels::GameSession::RegisterComponents();
        engine::SceneManager::Get().SetBuildList(levels::GameSession::BuildList());
    }
    // A test that stopped before StartDrawing never attached the renderer.
    ~GameRenderTest() override {
        if (renderer.attached()) renderer.Detach();
    }

    // Opens the main scene for a player who has reached `level` (zero-based) and seen the tutorial.
    void OpenOnLevel(int level) {
        // For level 0 no record is written, so the tutorial is not marked as seen either.
        if (level > 0) {
            game::GameData record;
            record.version = engine::Application::version();
            record.level = level;
            record.HasTutorialShown = true;
            // Must come before the scene is loaded, as the game is to start from this record.
            game::SaveLoadController::SaveData(&record);
        }
        ASSERT_TRUE(engine::SceneManager::Get().LoadScene(levels::GameSession::kMainScene));
    }
    // The bot plays until `done` holds; false when it does not within `seconds` of game time.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        // The limit is on the engine's clock, so a slow machine does not shorten the play.
        const double end = engine->clock().now() + seconds;
        while (engine->clock().now() < end) {
            // The bot acts first and the step then carries the game on. The condition is tested
            // after the step, so one frame passes even if it held from the start.
            player.BeforeFrame();
            Step();
            if (done()) return true;
        }
        return false;
    }
    // Frames are drawn from here on.
    void StartDrawing() {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(renderer.Attach());
    }
    // The bot plays the level until its last voxel is paid.
    bool PlayToTheWin() {
        // The board test comes first because Model dereferences the board. A finished board is not
        // enough, since voxels may still be waiting to be paid.
        return PlayUntil(
            [this] { return Board() && Board()->IsFinished() && Model().HiddenVoxelCount() == 0; }, 240);
    }
    // Draws the frame of this moment and writes it to the test output folder.
    void Picture(const std::string& name) {
        renderer.RenderFrame();
        // Save returns an empty string on success, otherwise the reason, which the failure then
        // prints.
        EXPECT_EQ(engine::Screenshot::Save(renderer.ReadFrame(), OutputDir() / (name + ".png")), "");
    }
    Footprint Of(engine::SceneObject& object) { return Footprint::Of(renderer, object); }

    // Searched for on every call, and null while the scene has no board, so conditions given to
    // PlayUntil must check it.
    game::SlotController* Board() const {
        return engine->activeScene().FindComponentOfType<game::SlotController>();
    }
    // Needs a board in the scene that has a model.
    game::VoxelModel& Model() const { return *Board()->VoxelModel(); }
    // Drops the depth and keeps the pixel position.
    static engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Every paid voxel of the model lies inside the footprint.
    void ExpectModelWithin(const Footprint& model) const {
        const auto voxels = Model().sceneObject().FindAllInChildren<engine::MeshRenderer>();
        ASSERT_FALSE(voxels.empty());
        // Tests the voxel's centre against the footprint's bounding box, not against the painted
        // pixels themselves.
        for (const engine::MeshRenderer* voxel : voxels) {
            EXPECT_TRUE(model.Contains(OnScreen(voxel->transform().position())))
                << voxel->sceneObject().Path();
        }
    }

    // An object of the scene by its path from a top-level object ("Canvas/Settings/SettingsButton").
    engine::SceneObject& Find(const std::string& path) const {
        // Splits off the top-level name: "Canvas/Settings/SettingsButton" looks for a root
        // "Canvas" and then "Settings/SettingsButton" below it. A path without a slash is a root's
        // name as a whole.
        const std::size_t slash = path.find('/');
        for (engine::SceneObject* root : engine->activeScene().rootObjects()) {
            if (root->name() != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return *root;
            if (engine::Transform* found = root->transform().Find(path.substr(slash + 1)))
                return found->sceneObject();
        }
        // The function must return a reference, so a missing path is recorded as a failure and an
        // empty object stands in for it.
        ADD_FAILURE() << "the scene has no " << path;
        return engine->activeScene().CreateObject("missing", nullptr);
    }
    static engine::UiRect RectOf(const engine::SceneObject& object) {
        return object.Find<engine::RectTransform>()->screenRect();
    }
    // A tap at the middle of a UI element, through the event system as a player's.
    void Press(const engine::SceneObject& element) { QueueTap(RectOf(element).center()); }
    // The element is drawn inside its rectangle and paints at least `coverage` of it.
    void ExpectDrawnIn(engine::SceneObject& element, float coverage) {
        // The rectangle's area sets the demand: a 100 by 40 element with coverage 0.5 must paint
        // 2000 pixels. Drawing may stray 3 pixels over the edge.
        const engine::UiRect rect = RectOf(element);
        const Footprint footprint = Of(element);
        EXPECT_GE(footprint.pixels(), coverage * rect.width * rect.height) << element.Path();
        EXPECT_TRUE(footprint.Within(rect, 3)) << element.Path() << " is drawn outside its rectangle";
    }

    engine::GlRenderer& renderer;
    // Checked for null in StartDrawing, before the renderer attaches.
    engine::Window* window;
    bot::Bot player;
};

TEST_F(GameRenderTest, ALevelInPlayShowsTheHudTheBoardItsBlocksAndTheModelGrowing) {
    // The tenth level (five colours on seven slots) in the middle of play: a run lifted, the board at
    // least half full and a fifth of the model paid.
    OpenOnLevel(9);
    ASSERT_TRUE(PlayUntil(
        [this] {
            const game::SlotController* board = Board();
            // A lifted run shows as a selected slot. Between levels there may be no board at all.
            if (!board || !board->SelectedSlot()) return false;
            int blocks = 0, places = 0;
            for (const game::Slot* slot : board->Slots()) {
                blocks += slot->BlockCount();
                places += slot->MaxBlockCount();
            }
            // Whole-number forms of the two shares: 14 blocks in 28 places is half, and 20 paid
            // voxels against 80 hidden is a fifth of the model's 100.
            return blocks * 2 >= places && Model().ActivatedVoxelCount() * 4 >= Model().HiddenVoxelCount();
        },
        180));
    StartDrawing();
    Step(2);
    Picture("play");

    game::UIController& ui = *game::UIController::Instance();
    // The record counts from zero, the label from one.
    EXPECT_EQ(ui.levelText.Get()->text, "Level 10");
    struct HudCase {
        const char* name;
        engine::SceneObject& object;
        float coverage;  // the least share of its rectangle it paints
    };
    // Panels and buttons must fill half their rectangle; thin glyphs cover far less of theirs, so
    // the text asks for a twentieth.
    const HudCase hud[] = {
        {"level badge", ui.levelText.Get()->transform().parent()->sceneObject(), 0.5f},
        {"level text", ui.levelText.Get()->sceneObject(), 0.05f},
        {"money counter", ui.moneyText.Get()->transform().parent()->sceneObject(), 0.5f},
        {"restart button", ui.restartButton.Get()->sceneObject(), 0.5f},
        {"add-block button", ui.AddBlockButton.Get()->sceneObject(), 0.5f},
    };
    for (const HudCase& c : hud) {
        SCOPED_TRACE(c.name);
        ExpectDrawnIn(c.object, c.coverage);
    }
    // The helpers' buttons are round: their labels keep inside the circle, not just inside its square.
    for (const char* button : {"Canvas/HUD/Assist/UndoButton", "Canvas/HUD/Assist/HintButton"}) {
        const engine::UiRect circle = RectOf(Find(button));
        for (const char* part : {"/Label", "/Price"}) {
            const std::string label = std::string(button) + part;
            const engine::UiRect ink = Of(Find(label)).bounds();
            // With no ink the bounds would be empty and the corner checks below would mean
            // nothing.
            ASSERT_GT(ink.width, 0) << label << " draws nothing";
            // If all four corners of the ink's box lie in the circle, so does everything in the
            // box.
            for (const engine::Vector2 corner : {engine::Vector2{ink.x, ink.y}, {ink.xMax(), ink.y},
                                                 {ink.x, ink.yMax()}, {ink.xMax(), ink.yMax()}}) {
                // In a button 60 wide the limit is 31. A corner 24 across and 20 up is about 31.2
                // from the centre and fails, though it lies inside the square.
                const float dx = corner.x - circle.center().x, dy = corner.y - circle.center().y;
                EXPECT_LE(std::sqrt(dx * dx + dy * dy), circle.width / 2 + 1)
                    << label << " " << Find(label).Find<engine::Text>()->text << " pokes out of its button";
            }
        }
    }

    game::SlotController& board = *Board();
    const Footprint boardFootprint = Of(board.sceneObject());
    EXPECT_GE(boardFootprint.pixels(), kWidth * kHeight / 30);
    // The centres of slots and blocks must fall in their footprints' boxes, which ties the picture
    // to the places the game believes they have.
    for (game::Slot* slot : board.Slots()) {
        EXPECT_TRUE(boardFootprint.Contains(OnScreen(slot->transform().position())))
            << slot->sceneObject().Path();
        for (game::Block* block : slot->Blocks()) {
            const Footprint footprint = Of(block->sceneObject());
            EXPECT_GE(footprint.pixels(), 60) << block->sceneObject().Path();
            EXPECT_TRUE(footprint.Contains(OnScreen(block->transform().position())))
                << block->sceneObject().Path();
            // Half the changed pixels must share the block's hue; shading does not count against
            // it, because the comparison ignores brightness.
            EXPECT_GE(footprint.ShareTinted(block->Color()), 0.5f)
                << block->sceneObject().Path() << " is not drawn in " << engine::FormatColor(block->Color());
        }
    }

    const Footprint model = Of(Model().sceneObject());
    EXPECT_GE(model.pixels(), 200);
    ExpectModelWithin(model);
}

TEST_F(GameRenderTest, TheWinViewShowsTheFinishedModelTurningInConfettiWithoutTheHud) {
    OpenOnLevel(0);
    ASSERT_TRUE(PlayToTheWin());
    // The confetti and the turn start 3 s after the last voxel; the picture comes as the confetti falls.
    StepSeconds(3.0);
    StartDrawing();
    // The picture comes 4.7 s after the last voxel: late enough for the confetti, early enough
    // that the win screen is still closed, as the last check confirms.
    StepSeconds(1.7);
    Picture("win");

    EXPECT_EQ(game::CameraController::Instance()->camStatus(), game::CameraStatus::Camera2);
    EXPECT_TRUE(Model().IsRotating());

    const Footprint model = Of(Model().sceneObject());
    // A twelfth of the window, far more than the 200 pixels asked of the model during play.
    EXPECT_GE(model.pixels(), kWidth * kHeight / 12) << "the win view frames the model large";
    ExpectModelWithin(model);

    engine::ParticleSystem& confetti = *game::Storage::Instance()->confetti.Get();
    EXPECT_GE(Of(confetti.sceneObject()).pixels(), 100);

    // The HUD has gone, so its places are clear of UI; the win screen has not come yet.
    game::UIController& ui = *game::UIController::Instance();
    // The level text's root is the whole canvas, so this footprint holds all the UI drawn under
    // it.
    const Footprint canvas = Of(ui.levelText.Get()->transform().root().sceneObject());
    for (const engine::Transform* hud :
         {ui.levelText.Get()->transform().parent(), &ui.AddBlockButton.Get()->transform()}) {
        // Looks at the places where the HUD stood, so other UI drawn over them would fail too.
        EXPECT_EQ(canvas.PixelsIn(RectOf(hud->sceneObject())), 0) << hud->sceneObject().Path();
    }
    EXPECT_FALSE(ui.winScreen.Get()->enabledInHierarchy());
}

TEST_F(GameRenderTest, TheWinScreenRatesThreeStarsWhileTheRewardFliesFromTheModelToTheCounter) {
    OpenOnLevel(0);
    ASSERT_TRUE(PlayToTheWin());
    game::UIController& ui = *game::UIController::Instance();
    // The bot goes on playing until the screen opens, for at most 6 s.
    ASSERT_TRUE(PlayUntil([&ui] { return ui.winScreen.Get()->enabledInHierarchy(); }, 6));
    const int reward = game::GameController::Instance()->GetLevelMoney();
    // Read as soon as the win screen opens, before the coins arrive; the sum at the end depends on
    // it.
    const int moneyBefore = game::GameController::Instance()->GetGameData().money;
    StartDrawing();
    // The stars have popped and the coins are on their way.
    StepSeconds(kStarsPopped);
    Picture("win-stars");

    ExpectDrawnIn(*ui.winScreen.Get(), 0.6f);
    engine::SceneObject& rewardText = Find("Canvas/LevelEnd/WinScreen/Reward");
    EXPECT_EQ(rewardText.Find<engine::Text>()->text, "+" + std::to_string(reward));
    EXPECT_GE(Of(rewardText).pixels(), 200) << "the reward's +N is drawn";
    ExpectDrawnIn(Find("Canvas/LevelEnd/Money"), 0.5f);
    const auto stars = engine->activeScene().FindComponentsOfType<game::Star>();
    // Stops here on another count, so the loop cannot pass by checking fewer stars.
    ASSERT_EQ(stars.size(), 3u);
    for (const game::Star* star : stars) {
        engine::Transform* fill = star->transform().Find("Fill");
        ASSERT_NE(fill, nullptr);
        ExpectDrawnIn(fill->sceneObject(), 0.3f);
    }

    game::MoneyParticleController& burst = *game::MoneyParticleController::Instance();
    int coins = 0;
    // Coins are told from the canvas's other children by the template's name.
    for (engine::SceneObject* child : ChildrenOf(*burst.canvas.Get())) {
        if (child->name() != burst.moneyTemplate.Get()->name()) continue;
        ++coins;
        EXPECT_GE(Of(*child).pixels(), 10) << "a coin in flight is drawn";
    }
    // Without this, a burst with no coins would pass the loop unchecked.
    EXPECT_GE(coins, 1);

    // Gives the flying coins time to land, after which the money must have grown by exactly the
    // reward.
    StepSeconds(2);
    // A reward of zero would make the sum below hold without anything being paid.
    EXPECT_GT(reward, 0);
    EXPECT_EQ(game::GameController::Instance()->GetGameData().money, moneyBefore + reward);
}

TEST_F(GameRenderTest, SymbolsAreDrawnOnTheBlocksAndTheHintsHandShowsAMove) {
    OpenOnLevel(3);
    StartDrawing();
    Step(10);
    renderer.RenderFrame();
    // The picture without symbols. The game takes a single step between it and the next one, so
    // little besides the symbols can differ.
    const engine::FramePixels plain = renderer.ReadFrame();
    game::PreferencesController::Instance()->SetSymbols(true);
    Step();
    Picture("symbols");
    int blocks = 0;
    for (game::Slot* slot : Board()->Slots()) blocks += slot->BlockCount();
    // There is no single object to hide, so the two frames are compared directly. ReadFrame
    // returns the frame that Picture has just drawn.
    const Footprint symbols(renderer.ReadFrame(), plain);
    // An average over the board: 12 blocks ask for 240 changed pixels in all.
    EXPECT_GE(symbols.pixels(), blocks * 20) << "each block shows a shape";
    EXPECT_TRUE(symbols.Within(Of(*game::LevelController::Instance()->CurrentLevelObject()).bounds(), 2))
        << "only the board changes";

    Press(Find("Canvas/HUD/Assist/HintButton"));
    // Press only queues the tap; the steps that follow deliver it and bring up the hint.
    StepSeconds(0.2);
    ASSERT_TRUE(Board()->ShownHint());
    Picture("hint");
    ExpectDrawnIn(Find("Canvas/TutorialHand"), 0.2f);
}

TEST_F(GameRenderTest, TheSettingsButtonDropsTheSoundAndVibrationToggles) {
    OpenOnLevel(3);
    StartDrawing();
    Step(10);
    engine::SceneObject& gear = Find("Canvas/Settings/SettingsButton");
    engine::SceneObject& sound = Find("Canvas/Settings/SoundButton");
    engine::SceneObject& vibration = Find("Canvas/Settings/VibrationButton");
    // Measured before the tap, so the later check shows that the button is what revealed them.
    EXPECT_EQ(Of(sound).pixels(), 0) << "the toggles wait behind the closed dropdown";

    Press(gear);
    // Time for the dropdown to open before the toggles are measured.
    StepSeconds(0.6);
    Picture("settings");
    for (engine::SceneObject* toggle : {&sound, &vibration}) {
        ExpectDrawnIn(*toggle, 0.5f);
        // Screen y grows upwards, so the toggle's top edge must lie below the gear's bottom edge,
        // give or take a pixel.
        EXPECT_LT(RectOf(*toggle).yMax(), RectOf(gear).y + 1) << toggle->Path() << " drops below the gear";
    }
}

TEST_F(GameRenderTest, TheUpgradeMenuSlidesInWithItsUpgradeOnShow) {
    OpenOnLevel(3);
    StartDrawing();
    Step(10);
    engine::SceneObject& menu = Find("Canvas/Upgrades/UpgradeMenu");
    Press(Find("Canvas/Upgrades/UpgradeButton"));
    // Lets the slide finish, since the rectangle is compared with the window's edges next.
    StepSeconds(1.0);
    Picture("upgrades");

    // The rectangle is checked against the window first, because a footprint holds only pixels
    // inside the frame and could not show a part cut off at its edge.
    const engine::UiRect rect = RectOf(menu);
    EXPECT_GE(rect.x, 0);
    EXPECT_GE(rect.y, 0);
    EXPECT_LE(rect.xMax(), kWidth);
    EXPECT_LE(rect.yMax(), kHeight) << "the menu is wholly on screen";
    ExpectDrawnIn(menu, 0.8f);
    // Paths are relative to the menu. Each part must paint something and stay within the menu's
    // rectangle with no margin.
    for (const char* part : {"Title", "CoinBonusUpgrade/Name", "CoinBonusUpgrade/Price", "CoinBonusUpgrade/BuyButton",
                             "CoinBonusUpgrade/Bar", "FreeUndoUpgrade/Name", "FreeUndoUpgrade/BuyButton",
                             "CloseButton"}) {
        SCOPED_TRACE(part);
        engine::Transform* element = menu.transform().Find(part);
        ASSERT_NE(element, nullptr);
        const Footprint footprint = Of(element->sceneObject());
        EXPECT_GT(footprint.pixels(), 0);
        EXPECT_TRUE(footprint.Within(rect, 0));
    }
}

}  // namespace
}  // namespace e2e
