/*
 * Plays short scripts on an engine with a fake host and checks which touches and keys a component
 * sees, and on which frame. The player acts before each step, so its input shows up in the log
 * during that same step. The last test goes the other way round: live input is recorded as a
 * script, replayed on a fresh engine, and the two logs must match.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EngineFixture.h"
#include "app/runner/InputRecorder.h"
#include "app/runner/ScriptPlayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Input.h"

namespace {

// Answers the player's questions with fixed places and a frame counter.
class FakeHost : public runner::RunnerHost {
public:
    // Slots 0 and 1 lie at x 100 and 200; a higher index has no place, which the tests use to
    // provoke an error.
    std::optional<engine::Vector2> SlotScreenPoint(int index) override {
        if (index > 1) return std::nullopt;
        return engine::Vector2{100.0f + 100.0f * static_cast<float>(index), 50};
    }
    // "SymbolsButton" is deliberately absent from the known names, since the test of the
    // five-second wait depends on it.
    std::optional<engine::Vector2> UiElementCenter(const std::string& name) override {
        if (name == "Continue") return engine::Vector2{270, 300};
        if (name == "SettingsButton") return engine::Vector2{40, 900};
        return std::nullopt;
    }
    bool UiElementPressable(const std::string& name) override { return UiElementCenter(name).has_value(); }
    // Carries the frame count, so the output tells when the script reached its dump.
    std::string Dump() override { return "{\"frame\":" + std::to_string(engine::Time::frameCount()) + "}"; }
    std::string Screenshot(const std::string&) override { return ""; }
};

// Notes every touch phase and key it sees, frame by frame.
class InputLog : public engine::Component {
public:
    // Touches read frame:phase@x and the key frame:R, so "3:0@200" is a touch that began in frame
    // 3 at x 200. The y is left out.
    std::vector<std::string> seen;
    void OnUpdate() override {
        for (const auto& t : engine::Input::touches()) {
            seen.push_back(std::to_string(engine::Time::frameCount()) + ":" + std::to_string(static_cast<int>(t.phase)) +
                           "@" + std::to_string(static_cast<int>(t.position.x)));
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::R)) seen.push_back(std::to_string(engine::Time::frameCount()) + ":R");
    }
};

class ScriptPlayerTest : public testing_support::EngineFixture {
protected:
    // The frame cap keeps a stuck script from hanging the test. The log is not cleared between
    // calls, so a second Play in one test also returns the earlier entries.
    std::vector<std::string> Play(const std::string& source, int maxFrames = 200) {
        auto parsed = runner::ParseScript(source);
        EXPECT_EQ(parsed.error, "");
        runner::ScriptPlayer player(parsed.commands, *engine, host, out);
        for (int i = 0; i < maxFrames && !player.finished() && !player.quitRequested(); ++i) {
            player.BeforeFrame();
            // BeforeFrame may just have raised the quit request, and then no further frame is
            // stepped.
            if (player.quitRequested()) break;
            Step();
        }
        error = player.error();
        return log.seen;
    }
    FakeHost host;
    std::ostringstream out;
    std::string error;
    // Refers to a component inside the fixture's engine, so it must not be touched once that
    // engine is reset.
    InputLog& log = engine::SceneObject::Create("log").AddComponent<InputLog>();
};

TEST_F(ScriptPlayerTest, TapsGoDownInOneFrameAndUpInTheNext) {
    const auto seen = Play("tap 10 20\ntap-slot 1\nclick Continue\n");
    // Phases: Began = 0, Ended = 3.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:0@10", "2:3@10", "3:0@200", "4:3@200", "5:0@270", "6:3@270"}));
}

TEST_F(ScriptPlayerTest, WaitsFramesKeysAndDumps) {
    const auto seen = Play("frames 2\nkey R\nwait 0.5\ndump\n");
    EXPECT_EQ(seen, (std::vector<std::string>{"3:R"}));
    // Two frames, the key's two, then half a second (30 frames).
    EXPECT_EQ(out.str(), "{\"frame\":34}\n");
}

TEST_F(ScriptPlayerTest, ATargetThatIsNotThereStopsTheRunWithItsLine) {
    Play("frames 1\ntap-slot 5\n");
    EXPECT_EQ(error, "line 2: there is no slot 5 in the current level");
    Play("click Nowhere\n");
    EXPECT_EQ(error, "line 1: there is no active UI element named \"Nowhere\"");
}

// Five seconds take 300 frames, so the default cap of 200 would end the run before the error
// appears.
TEST_F(ScriptPlayerTest, ASwitchThatNeverShowsIsWaitedForFiveSecondsNotForEver) {
    // The settings button is pressed, but the dropdown shows no symbols switch.
    EXPECT_EQ(Play("frames 1\nsymbols on\n", 1000), (std::vector<std::string>{"2:0@40", "3:3@40"}));
    EXPECT_EQ(error, "line 2: \"SymbolsButton\" did not come to rest where a press reaches it");
    // From the end of the press, three frames in.
    EXPECT_NEAR(engine::Time::timeAsDouble(), 3 * kFrame + 5.0, kFrame / 2);
}

TEST_F(ScriptPlayerTest, ARecordedRunReplaysTheSameInputs) {
    std::vector<std::string> live;
    std::string recorded;
    {
        // The enclosing block ends the recorder's life before the engine it was given is reset.
        runner::InputRecorder recorder(*engine, 42);
        for (int frame = 0; frame < 12; ++frame) {
            if (frame == 3) engine->input().QueuePointer(0, engine::PointerEvent::Down, {40, 40});
            if (frame == 5) engine->input().QueuePointer(0, engine::PointerEvent::Move, {60, 40});
            if (frame == 8) engine->input().QueuePointer(0, engine::PointerEvent::Up, {60, 40});
            if (frame == 9) engine->input().QueueKey(engine::KeyCode::R, true);
            recorder.BeforeFrame(kFrame);
            Step();
        }
        // Copied now, because the log goes away with its engine.
        live = log.seen;
        recorded = recorder.Script();
    }
    log.seen.clear();
    engine.reset();
    // The logs contain frame numbers, so the replay needs an engine that counts from the start;
    // its seed equals the one given to the recorder.
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{42});
    InputLog& replayLog = engine::SceneObject::Create("log").AddComponent<InputLog>();
    auto parsed = runner::ParseScript(recorded);
    ASSERT_EQ(parsed.error, "") << recorded;
    // Play cannot be used here, as it returns the entries of the old log.
    runner::ScriptPlayer player(parsed.commands, *engine, host, out);
    for (int frame = 0; frame < 12; ++frame) {
        player.BeforeFrame();
        Step();
    }
    EXPECT_EQ(replayLog.seen, live) << recorded;
}

}  // namespace
