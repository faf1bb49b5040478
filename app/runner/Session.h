#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/EndReason.h"
#include "app/runner/RunnerSetup.h"

namespace engine {
class Engine;
}

namespace runner {

class InputRecorder;
class ScriptPlayer;

// One run of the game, driven a frame at a time so that a desktop loop and a browser's animation-frame
// callback share the same code: Start, then Frame until it returns false, then Finish.
class Session {
public:
    // Reads the options and the script, opens the driver and starts the game. Returns null when the run ends
    // before its first frame (help printed, a bad flag or script, no driver, a game that cannot start), with
    // `exitStatus` set: 0 for help, 1 when the game could not start, 2 for a bad command line or script.
    static std::unique_ptr<Session> Start(const std::vector<std::string>& args, const RunnerSetup& setup,
                                          std::ostream& out, std::ostream& err, int& exitStatus);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one frame; blocks no longer than the driver's BeginFrame and EndFrame do. False once the run has
    // ended, and from then on.
    bool Frame();
    // The final screenshot, the recording and the quit path (every component hears OnQuit, then
    // the scene is torn down). Returns the exit status: 0 done, 1 the run failed. Call once, after Frame has
    // returned false or to cut the run short (which counts as the window closing).
    int Finish();
    // Why the frames stopped; Error as well once Finish has found a problem. Meaningful after Frame has
    // returned false.
    EndReason endReason() const { return _endReason.value_or(EndReason::Error); }

private:
    Session(RunnerOptions options, std::ostream& out, std::ostream& err);
    // Runs the script's commands due before the next frame and decides whether that frame runs.
    std::optional<EndReason> ReasonToEnd();
    void Fail(const std::string& problem);

    RunnerOptions _options;
    std::ostream& _out;
    std::ostream& _err;
    // Declared in the order they are made, so they are destroyed in reverse: the engine outlives the host.
    std::unique_ptr<FrameDriver> _driver;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<RunnerHost> _host;
    std::unique_ptr<ScriptPlayer> _player;
    std::unique_ptr<InputRecorder> _recorder;
    std::optional<long> _frameLimit;
    // A run nobody can play on (no window on a display) ends with its script.
    bool _endsWithScript = false;
    std::optional<EndReason> _endReason;
    bool _failed = false;
};

}  // namespace runner
