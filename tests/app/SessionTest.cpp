/*
 * Runs the command-line runner headless against a fake game and checks why and how a run ends.
 * Each test's Setup supplies two factories, one for a headless frame driver and one for a FakeHost
 * that follows a Behaviour and counts frames into the fixture. The first test drives a Session by
 * hand through Start, Frame and Finish and compares reason, frame count, exit status and error
 * text. The second takes runs that Start must refuse, and puts the same arguments through Run to
 * see that both give one status.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/runner/Runner.h"
#include "app/runner/Session.h"
#include "platform/engine/Application.h"

namespace {

// What the fake game does: finish (as the bot does), close its window, or report a failure at the end.
struct Behaviour {
    // Compared with the count of frames begun, which starts at 0 and only grows, so -1 never
    // matches and the bot never finishes.
    int finishAfter = -1;
    // The count before the frame that closes the window: 2 closes it during the third frame, so
    // that run counts 3 frames. -1 never matches.
    int quitAfter = -1;
    std::string failure;
    // False makes the host factory return null, which stands for a game that cannot start.
    bool starts = true;
};

class FakeHost : public runner::RunnerHost {
public:
    // Keeps references, so both the behaviour and the counter must outlive the host.
    FakeHost(const Behaviour& behaviour, int& frames) : _behaviour(behaviour), _frames(frames) {}
    // No slot has a place on screen, so a script's tap-slot 5 is well formed but fails once it
    // runs.
    std::optional<engine::Vector2> SlotScreenPoint(int) override { return std::nullopt; }
    std::optional<engine::Vector2> UiElementCenter(const std::string&) override { return std::nullopt; }
    bool UiElementPressable(const std::string&) override { return false; }
    std::string Dump() override { return "{}"; }
    std::string Screenshot(const std::string&) override { return ""; }
    void BeforeFrame() override {
        // Compared before the increment, so the frame that asks to quit is itself counted.
        if (_frames == _behaviour.quitAfter) engine::Application::Quit();
        ++_frames;
    }
    // Compared after the increment: with finishAfter 4 this turns true once the fourth frame has
    // begun, and the run is expected to end at 4.
    bool Finished() const override { return _frames == _behaviour.finishAfter; }
    std::string FailureReason() const override { return _behaviour.failure; }

private:
    const Behaviour& _behaviour;
    int& _frames;
};

class SessionTest : public ::testing::Test {
protected:
    // The host factory captures the behaviour by reference and reaches the frame counter through
    // the fixture, so the caller's Behaviour must live as long as the setup and any session made
    // from it.
    runner::RunnerSetup Setup(const Behaviour& behaviour) {
        // The time step is dereferenced without a check, so the options must hold one by the time
        // a driver is built.
        return {[](const runner::RunnerOptions& options, std::string&) -> std::unique_ptr<runner::FrameDriver> {
                    return std::make_unique<runner::HeadlessDriver>(*options.dt);
                },
                [&](engine::Engine&, const runner::RunnerOptions&, runner::FrameDriver&) -> std::unique_ptr<runner::RunnerHost> {
                    if (!behaviour.starts) return nullptr;
                    return std::make_unique<FakeHost>(behaviour, frames);
                }};
    }
    std::string ScriptFile(const std::string& text) {
        // The process id keeps test processes that run side by side from writing over each other's
        // script. Within one process the name is the same, so a second call replaces the first
        // call's text.
        const auto file = std::filesystem::temp_directory_path() /
                          ("voxelsort-session-" + std::to_string(::getpid()) + ".txt");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(file) << text;
        return file.string();
    }

    int frames = 0;
    std::ostringstream out, err;
};

TEST_F(SessionTest, ARunEndsForOneNamedReason) {
    using runner::EndReason;
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* script;  // null: no --script
        Behaviour behaviour;
        EndReason reason;
        int frames;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"nothing to end it: one frame", {"--headless"}, nullptr, {}, EndReason::FramesReached, 1, 0, ""},
        {"frame count", {"--headless", "--frames", "5"}, nullptr, {}, EndReason::FramesReached, 5, 0, ""},
        {"script runs out", {"--headless"}, "frames 3\n", {}, EndReason::ScriptDone, 3, 0, ""},
        {"script quits", {"--headless", "--frames", "9"}, "frames 2\nquit\n", {}, EndReason::ScriptDone, 2, 0, ""},
        {"bot done", {"--headless", "--autoplay", "1"}, nullptr, {.finishAfter = 4}, EndReason::AutoplayDone, 4, 0, ""},
        {"window closed", {"--headless", "--frames", "9"}, nullptr, {.quitAfter = 2}, EndReason::WindowClosed, 3, 0, ""},
        {"script line fails", {"--headless"}, "frames 1\ntap-slot 5\n", {}, EndReason::Error, 1, 1,
         ": line 2: there is no slot 5"},
        {"host failure", {"--headless", "--frames", "2"}, nullptr, {.failure = "the last save failed"},
         EndReason::Error, 2, 1, "error: the last save failed\n"},
        // A file name from outside reaches the terminal with its control characters escaped.
        {"recording not written", {"--headless", "--frames", "1", "--record", "/nonexistent/a\x1b.txt"}, nullptr, {},
         EndReason::Error, 1, 1, "error: cannot write /nonexistent/a\\x1B.txt\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves all the cases, so the counter and the error text must be cleared or
        // they would carry over from the case before.
        frames = 0;
        err.str("");
        std::vector<std::string> args = c.args;
        if (c.script) {
            args.push_back("--script");
            args.push_back(ScriptFile(c.script));
        }
        int status = -1;
        const auto setup = Setup(c.behaviour);
        auto session = runner::Session::Start(args, setup, out, err, status);
        ASSERT_TRUE(session) << err.str();
        while (session->Frame()) {
        }
        // This extra call comes before the frame count is compared, so it would also show up there
        // if it ran the host again.
        EXPECT_FALSE(session->Frame()) << "an ended run stays ended";
        EXPECT_EQ(session->Finish(), c.status);
        EXPECT_EQ(session->endReason(), c.reason);
        EXPECT_EQ(frames, c.frames);
        // A case with no expected text demands a silent error stream; the others need only contain
        // theirs, since a script error begins with a file path that varies.
        if (*c.err) {
            EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        } else {
            EXPECT_EQ(err.str(), "");
        }
    }
}

// Start must return null and set the status itself: 0 for help, 2 for arguments or scripts it
// refuses, 1 when the game does not start.
TEST_F(SessionTest, ARunThatEndsBeforeItsFirstFrameGivesNoSession) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool starts;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"help", {"--help"}, true, 0, ""},
        {"bad flag", {"--headless", "--size", "10x10"}, true, 2, "error: --size needs WIDTHxHEIGHT"},
        {"bad pixel ratio", {"--headless", "--dpr", "9"}, true, 2, "error: --dpr needs a pixel ratio from 0.5 to 8"},
        {"missing script", {"--headless", "--script", "/nonexistent/script.txt"}, true, 2,
         "error: cannot read the script \"/nonexistent/script.txt\""},
        {"script is a directory", {"--headless", "--script", "/tmp"}, true, 2,
         "error: the script \"/tmp\" is a directory, not a file"},
        {"bad script line", {"--headless", "--script", ScriptFile("frames 1\ntap-slot 1000\n")}, true, 2,
         ": line 2: expected tap-slot I (0 to 999)"},
        {"game cannot start", {"--headless"}, false, 1, "error: the game could not start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        err.str("");
        int status = -1;
        // A named variable, because the setup refers to it in both calls below.
        Behaviour behaviour{.starts = c.starts};
        const auto setup = Setup(behaviour);
        EXPECT_FALSE(runner::Session::Start(c.args, setup, out, err, status));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(runner::Run(c.args, setup, out, err), c.status) << "the desktop loop ends the same way";
        if (*c.err) {
            EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        }
    }
    // Unlike the error text, the output is not cleared between cases, so the usage text that
    // --help printed is still in it.
    EXPECT_NE(out.str().find("--size WxH"), std::string::npos);
}

}  // namespace
