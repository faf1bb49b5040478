/*
 * Exercises the controller that passes vibration requests on to the haptics library. A preset is
 * held back by the mute flag and by a minimum gap since the last preset played, while a continuous
 * haptic is subject to the mute only. The recorded library calls are read back as text lines, and
 * the mute toggle is also kept in the player record. Game time moves only when a test steps, so
 * requests without a step between them share one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "game/core/GameController.h"
#include "game/feedback/HapticFeedbackController.h"
#include "platform/haptics/Haptics.h"

namespace {

using game::HapticFeedbackController;

constexpr const char* kScene = R"([
    {"name": "Game", "components": [{"type": "GameController", "autoStart": false}]},
    {"name": "Haptics", "components": [{"type": "HapticFeedbackController"}]}
])";

class HapticFeedbackControllerTest : public game_tests::GameSceneTest {
protected:
    // No frame is stepped here, so a test can still change the player record before the controller
    // starts and reads it.
    void SetUp() override {
        engine::Haptics::SetBackend(nullptr);
        Load(kScene);
    }
    HapticFeedbackController& haptics() { return Get<HapticFeedbackController>("Haptics"); }
    game::GameData& record() { return Get<game::GameController>("Game").GetGameData(); }
    // What reached the haptics library, one line per request.
    std::vector<std::string> Played() const {
        std::vector<std::string> lines;
        for (const engine::HapticEvent& e : engine::Haptics::Recorded()) lines.push_back(e.Describe());
        return lines;
    }
};

TEST_F(HapticFeedbackControllerTest, APresetInTheFirstWindowOfGameTimeIsDropped) {
    Step();
    haptics().VibrateSuccess();
    EXPECT_TRUE(Played().empty());
}

// Requests after one second of play, each some frames (1/60 s) after the previous one.
TEST_F(HapticFeedbackControllerTest, TheThrottleDropsPresetsTooCloseToTheLastOnePlayed) {
    struct Case {
        const char* name;
        float minimumGap;
        std::vector<int> framesBefore;
        std::vector<bool> plays;
    };
    // At 1/60 s a frame, the gap of 0.05 s is three frames. In the second case the requests fall
    // on frames 0, 0, 2 and 4: frame 2 is too close to the one played on frame 0, but frame 4 is
    // not. Had the dropped request on frame 2 moved the window, frame 4 would be dropped too.
    const std::vector<Case> cases = {
        {"two in one frame", 0.05f, {0, 0}, {true, false}},
        {"a dropped request does not move the window", 0.05f, {0, 0, 2, 2}, {true, false, false, true}},
        {"exactly one window later plays", 0.05f, {0, 3}, {true, true}},
        {"a gap of zero plays everything", 0.0f, {0, 0, 1}, {true, true, true}},
    };
    Step(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        haptics().minimumDurationBetweenHaptics = c.minimumGap;
        // Half a second outlasts the gap left by the last request of the previous case, so each
        // case starts with a free window.
        Step(30);
        for (std::size_t i = 0; i < c.plays.size(); ++i) {
            Step(c.framesBefore[i]);
            engine::Haptics::ClearRecorded();
            haptics().VibrateLight();
            EXPECT_EQ(Played().size(), c.plays[i] ? 1u : 0u) << "request " << i;
        }
    }
}

TEST_F(HapticFeedbackControllerTest, EveryPresetMethodPlaysItsPreset) {
    using Method = void (HapticFeedbackController::*)();
    const std::vector<std::pair<Method, std::string>> presets = {
        {&HapticFeedbackController::VibrateSelection, "preset Selection"},
        {&HapticFeedbackController::VibrateSuccess, "preset Success"},
        {&HapticFeedbackController::VibrateWarning, "preset Warning"},
        {&HapticFeedbackController::VibrateFailure, "preset Failure"},
        {&HapticFeedbackController::VibrateLight, "preset LightImpact"},
        {&HapticFeedbackController::VibrateMedium, "preset MediumImpact"},
        {&HapticFeedbackController::VibrateHeavy, "preset HeavyImpact"},
        {&HapticFeedbackController::VibrateRigid, "preset RigidImpact"},
        {&HapticFeedbackController::VibrateSoft, "preset SoftImpact"},
    };
    std::vector<std::string> expected;
    for (const auto& [method, line] : presets) {
        // Six frames are 0.1 s, enough to get past the throttle before each preset; without them
        // later ones would be dropped.
        Step(6);
        (haptics().*method)();
        expected.push_back(line);
    }
    EXPECT_EQ(Played(), expected);
}

TEST_F(HapticFeedbackControllerTest, MuteDropsEverythingAndUnmutingReplaysNothing) {
    Step(60);
    // MuteHaptic is a toggle: this call mutes and the one further down unmutes.
    haptics().MuteHaptic();
    EXPECT_TRUE(haptics().mute);
    EXPECT_EQ(Played(), std::vector<std::string>{"stop"}) << "turning the mute on stops a continuous haptic";
    haptics().VibrateSelection();
    haptics().VibrateContinuous(0.2f, 1, 0.5f);
    Step(10);
    haptics().MuteHaptic();
    EXPECT_FALSE(haptics().mute);
    Step(10);
    EXPECT_EQ(Played(), std::vector<std::string>{"stop"});
    haptics().VibrateSelection();
    EXPECT_EQ(Played().back(), "preset Selection");
}

TEST_F(HapticFeedbackControllerTest, TheToggleIsKeptInThePlayerRecord) {
    Step();
    haptics().MuteHaptic();
    EXPECT_TRUE(record().hapticMuted);
    haptics().MuteHaptic();
    EXPECT_FALSE(record().hapticMuted);
}

TEST_F(HapticFeedbackControllerTest, AMutedRecordMutesAtStart) {
    record().hapticMuted = true;
    Step();
    EXPECT_TRUE(haptics().mute);
    EXPECT_EQ(Played(), std::vector<std::string>{"stop"});
}

TEST_F(HapticFeedbackControllerTest, AContinuousHapticBypassesAndLeavesTheThrottle) {
    Step(60);
    haptics().VibrateContinuous(0.2f, 0.7f, 0.3f);
    // Both requests fall in one frame. The preset still plays, so the continuous one did not count
    // as the last haptic for the throttle.
    haptics().VibrateHeavy();
    const auto played = Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], "constant intensity 0.7 sharpness 0.3 duration 0.2");
    EXPECT_EQ(played[1], "preset HeavyImpact");
}

}  // namespace
