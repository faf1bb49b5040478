/*
 * Turns command-line arguments into a running game, steps it and closes it. Start settles the
 * options and script first, then builds driver, engine, host, player and recorder, each needing
 * some of those before it. Frame asks ReasonToEnd, which also runs the script, before it steps the
 * engine, and the first reason found is kept. Problems met after Start go through Fail, whose flag
 * Finish turns into the exit status.
 */
#include "app/runner/Session.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/runner/InputRecorder.h"
#include "app/runner/Quoted.h"
#include "app/runner/ScriptPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace runner {
namespace {

constexpr int kBadCommandLine = 2;
constexpr int kRunFailed = 1;

bool ReadScript(const std::string& file, std::string& text, std::string& problem) {
    std::stringstream buffer;
    if (file == "-") {
        buffer << std::cin.rdbuf();
    } else {
        std::error_code ignored;
        // Some platforms let a directory be opened as a file and fail only on reading, which would
        // pass for an empty script. The error_code overload does not throw for a missing path, so
        // that case falls through to the open check below.
        if (std::filesystem::is_directory(file, ignored)) {
            problem = "the script " + Quoted(file) + " is a directory, not a file";
            return false;
        }
        std::ifstream in(file);
        if (!in) {
            problem = "cannot read the script " + Quoted(file);
            return false;
        }
        buffer << in.rdbuf();
    }
    text = buffer.str();
    return true;
}

}  // namespace

Session::Session(RunnerOptions options, std::ostream& out, std::ostream& err)
    : _options(std::move(options)), _out(out), _err(err) {}

// Defined here because the unique_ptr members need complete types to be destroyed, and the header
// only forward-declares them.
Session::~Session() = default;

void Session::Fail(const std::string& problem) {
    _err << "error: " << WithControlsEscaped(problem) << '\n';
    _failed = true;
}

std::unique_ptr<Session> Session::Start(const std::vector<std::string>& args, const RunnerSetup& setup,
                                        std::ostream& out, std::ostream& err, int& exitStatus) {
    auto refuse = [&](const std::string& problem, int status) -> std::unique_ptr<Session> {
        err << "error: " << WithControlsEscaped(problem) << '\n';
        exitStatus = status;
        return nullptr;
    };
    // A quit asked for from here on (a signal while the game loads) ends this run after its first frame.
    engine::Application::ResetQuitRequest();
    ParsedOptions parsed = ParseRunnerOptions(args);
    if (!parsed.error.empty()) return refuse(parsed.error, kBadCommandLine);
    RunnerOptions options = parsed.options;
    if (options.help) {
        out << RunnerHelp("voxelsort");
        exitStatus = 0;
        return nullptr;
    }

    std::vector<ScriptCommand> commands;
    if (!options.script.empty()) {
        std::string text, problem;
        if (!ReadScript(options.script, text, problem)) return refuse(problem, kBadCommandLine);
        ParsedScript script = ParseScript(text);
        if (!script.error.empty()) return refuse(Quoted(options.script) + ": " + script.error, kBadCommandLine);
        commands = std::move(script.commands);
        // A recorded script carries its own seed.
        if (script.seed && !options.seedGiven) {
            options.seed = *script.seed;
            options.seedGiven = true;
        }
    }
    // An explicit dt wins. The default also gives options.dt a value, so a headless run waits for
    // its scene loads further down.
    if (options.headless && !options.dt) options.dt = 1.0 / 60.0;
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);

    // The session keeps its own copy of the options, so changes to them must come before this
    // line. The constructor is private, which rules out make_unique.
    std::unique_ptr<Session> session(new Session(options, out, err));
    std::string driverError;
    session->_driver = setup.makeDriver(options, driverError);
    if (!session->_driver) return refuse(driverError, kRunFailed);

    session->_engine = std::make_unique<engine::Engine>(engine::EngineConfig{options.seed});
    session->_driver->OnEngineCreated();
    // A fixed frame time means the run must replay exactly, background scene loads included.
    session->_engine->sceneManager().SetWaitForLoads(options.dt.has_value());
    session->_host = setup.setUp(*session->_engine, options, *session->_driver);
    if (!session->_host) return refuse("the game could not start", kRunFailed);

    // Taken before the commands are moved away on the next line. A script that parses to no
    // commands counts as no script.
    const bool hasScript = !commands.empty();
    session->_player = std::make_unique<ScriptPlayer>(std::move(commands), *session->_engine, *session->_host, out);
    // The raw pointer is good for as long as the player lives: the session owns both and destroys
    // the player first.
    session->_player->SetResizer([driver = session->_driver.get()](int width, int height, double ratio) {
        return driver->Resize(width, height, ratio);
    });
    if (!options.record.empty()) session->_recorder = std::make_unique<InputRecorder>(*session->_engine, options.seed);

    session->_frameLimit = options.frames;
    // A headless run with nothing to end it would never end; one frame proves the start.
    if (!options.frames && !hasScript && !options.autoplay && options.headless) session->_frameLimit = 1;
    // An explicit frame count or autoplay outranks the end of the script: with 600 frames asked
    // for and a script done after 200, the run goes on to 600 unless the script quits.
    session->_endsWithScript = hasScript && !options.frames && !options.autoplay && (options.headless || options.offscreen);
    return session;
}

std::optional<EndReason> Session::ReasonToEnd() {
    // Checked before the script runs, so commands due before a frame that will not come are not
    // carried out. With a limit of 3, the run ends when the clock shows frame 3.
    if (_frameLimit && static_cast<long>(_engine->clock().frame()) >= *_frameLimit) return EndReason::FramesReached;
    _player->BeforeFrame();
    // Must come before quitRequested, because a failing command sets the quit flag too; the other
    // way round the run would end as ScriptDone with status 0.
    if (!_player->error().empty()) {
        Fail(Quoted(_options.script) + ": " + _player->error());
        return EndReason::Error;
    }
    if (_player->quitRequested()) return EndReason::ScriptDone;
    if (_host->Finished()) return EndReason::AutoplayDone;
    if (engine::Application::quitRequested()) return EndReason::WindowClosed;
    // Only meaningful after this call's BeforeFrame, which has just updated what finished() looks
    // at.
    if (_endsWithScript && _player->finished()) return EndReason::ScriptDone;
    return std::nullopt;
}

bool Session::Frame() {
    if (_endReason) return false;
    _endReason = ReasonToEnd();
    if (_endReason) return false;
    _host->BeforeFrame();
    double dt = _driver->BeginFrame();
    // Replaced before the recorder sees it, so the recording holds the frame time the engine is
    // really stepped by.
    if (_player->frameTime() > 0) dt = _player->frameTime();
    if (_recorder) _recorder->BeforeFrame(dt);
    _engine->Step(dt);
    _driver->EndFrame();
    return true;
}

int Session::Finish() {
    // A front end that finishes a run before it ended is closing its window.
    if (!_endReason) _endReason = EndReason::WindowClosed;
    // The screenshot and the recording come before Shutdown, which tears down the scene.
    if (!_options.screenshot.empty()) {
        if (const std::string problem = _driver->Screenshot(_options.screenshot); !problem.empty()) Fail(problem);
    }
    if (_recorder) {
        if (const std::string problem = _recorder->Save(_options.record); !problem.empty()) Fail(problem);
    }
    _engine->Shutdown();
    // Asked after the quit path, which saves the record for the last time.
    if (const std::string problem = _host->FailureReason(); !problem.empty()) Fail(problem);
    // Released while the engine and driver still exist. A later Frame cannot reach the null host,
    // since _endReason is set by now and makes it return false.
    _host.reset();
    if (_failed) _endReason = EndReason::Error;
    return _failed ? kRunFailed : 0;
}

}  // namespace runner
