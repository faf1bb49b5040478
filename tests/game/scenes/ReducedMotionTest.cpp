/*
 * Drives the reduced motion setting through the real settings button and watches its effects in
 * the running scene. The first test completes a model with full and then with reduced motion and
 * samples the same moments of the ending in both. The second follows who decides the setting, the
 * system flag or the player's saved choice, through frames and a reload of the scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "MainSceneFixture.h"
#include "game/core/GameController.h"
#include "game/puzzle/CurrentBoard.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/PreferencesFile.h"
#include "game/ui/Storage.h"
#include "platform/engine/Application.h"
#include "platform/render/ParticleSystem.h"

namespace {

class ReducedMotionTest : public scenes_tests::MainSceneFixture {
protected:
    // The flag is static and outlives the engine, so a test that set it would otherwise pass it on
    // to the next.
    ~ReducedMotionTest() override { engine::Application::systemPrefersReducedMotion = false; }

    // Flips the setting from whatever it is now. The settings button is pressed twice, to open and
    // to close the dropdown, so the helper can be called again.
    void PressSwitch() {
        Click("Canvas/Settings/SettingsButton");
        StepSeconds(0.3);
        Click("Canvas/Settings/MotionButton");
        Click("Canvas/Settings/SettingsButton");
        StepSeconds(0.3);
    }
    // Reads the mark's own flag, which does not depend on whether the dropdown around it is open.
    bool MarkShown() const { return Find("Canvas/Settings/MotionButton/On")->enabledSelf(); }
    nlohmann::json SavedPreferences() const {
        // With exceptions off, a missing or malformed file gives a discarded value, for which
        // contains() is false.
        return nlohmann::json::parse(std::ifstream(dataDir() / game::PreferencesFile::kFileName), nullptr, false);
    }
};

TEST_F(ReducedMotionTest, TheSwitchLeavesOutTheTurnTheConfettiAndTheCoinShowerAndKeepsTheTimes) {
    // Full motion has to come first: the switch's choice is saved, so it would carry over into a
    // later pass.
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        OpenMain();
        if (reduced) PressSwitch();
        EXPECT_EQ(game::MotionReduced(), reduced);
        EXPECT_EQ(MarkShown(), reduced);
        game::GameController& game = *game::GameController::Instance();
        const int moneyBefore = game.GetGameData().money;
        // Stays -1 if the completion never fires, which then fails the comparison with
        // moneyBefore.
        int moneyInsideCompletion = -1;
        game.onComplete.AddListener([&] { moneyInsideCompletion = game.GetGameData().money; });

        game::VoxelModel& model = *game::CurrentBoard()->VoxelModel();
        const engine::Transform& turning = *model.transform().Find("Model");
        const engine::Vector3 facing = turning.forward();
        // Fills in all that is hidden at once, which starts the ending. The steps below add up
        // from here: 2.9, 3.2, 4.2 and 5.05 s.
        model.ActivateVoxels(model.HiddenVoxelCount());
        StepSeconds(2.9);
        const engine::ParticleSystem& confetti = *game::Storage::Instance()->confetti.Get();
        EXPECT_FALSE(confetti.sceneObject().enabledInHierarchy()) << "no confetti before 3 s";
        StepSeconds(0.3);
        EXPECT_EQ(confetti.sceneObject().enabledInHierarchy() && confetti.isPlaying(), !reduced);
        StepSeconds(1);
        // The dot product of two directions is the cosine of the angle between them: above 0.9999
        // is less than about 1 degree, below 0.95 more than about 18.
        const float still = engine::Vector3::Dot(facing, turning.forward());
        if (reduced) {
            EXPECT_GT(still, 0.9999f) << "the model stands still";
        } else {
            EXPECT_LT(still, 0.95f) << "the model turns";
        }

        // The level ends at 5 s either way; without the shower the money comes the frame after.
        StepSeconds(0.85);
        ASSERT_TRUE(Find("Canvas/LevelEnd/WinScreen")->enabledInHierarchy());
        EXPECT_EQ(moneyInsideCompletion, moneyBefore) << "nothing is credited inside the completion";
        const int reward = game.GetLevelMoney();
        Step(2);
        // Two frames on, the reward must be in with reduced motion and must still be outstanding
        // with full motion.
        EXPECT_EQ(game.GetGameData().money == moneyBefore + reward, reduced);
        StepSeconds(2.5);
        // Both ways end on the same sum, which also shows that reduced motion does not pay a
        // second time.
        EXPECT_EQ(game.GetGameData().money, moneyBefore + reward) << "the shower credits it on arrival";
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

TEST_F(ReducedMotionTest, TheSystemSettingHoldsUntilThePlayerChoosesAndTheChoiceIsKept) {
    OpenMain();
    EXPECT_FALSE(game::MotionReduced()) << "the desktop reports no system setting";
    engine::Application::systemPrefersReducedMotion = true;
    Step();
    EXPECT_TRUE(game::MotionReduced());
    EXPECT_TRUE(MarkShown()) << "the switch shows the system's setting while the player has made no choice";
    EXPECT_FALSE(SavedPreferences().contains("reducedMotion"));

    PressSwitch();
    EXPECT_FALSE(game::MotionReduced()) << "the player's choice wins over the system's";
    EXPECT_FALSE(MarkShown());
    // A stored false differs from no entry: without one the system's setting applies, with it the
    // player's does.
    EXPECT_EQ(SavedPreferences()["reducedMotion"], false);
    // The flag is already true, so it goes off and on again to give the game a real change to
    // ignore.
    engine::Application::systemPrefersReducedMotion = false;
    Step();
    engine::Application::systemPrefersReducedMotion = true;
    Step();
    EXPECT_FALSE(game::MotionReduced()) << "and the system's changes no longer reach it";

    // The next run reads the choice back.
    OpenMain();
    // The system flag is still on here, so only the saved choice can keep motion full.
    EXPECT_TRUE(game::PreferencesController::Instance()->reducedMotionChosen());
    EXPECT_FALSE(game::MotionReduced());
    PressSwitch();
    EXPECT_TRUE(game::MotionReduced());
    EXPECT_EQ(SavedPreferences()["reducedMotion"], true);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
