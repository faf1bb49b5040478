/*
 * Runs the program from command line to exit status. Options and script are checked first, before
 * a driver or engine exists; then come driver, engine, host, script player and optional recorder,
 * in that order, since each needs the ones before it. In the loop the script acts first, then the
 * host, then the driver supplies a frame time and the engine takes one step. Whatever ends the
 * loop, the screenshot and the recording are still attempted before shutdown.
 */
#include "app/runner/Runner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/runner/InputRecorder.h"
#include "app/runner/ScriptPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace runner {
namespace {

bool ReadScript(const std::string& file, std::string& text, std::ostream& err) {
    std::stringstream buffer;
    // A lone "-" stands for standard input, read to its end before the run starts.
    if (file == "-") {
        buffer << std::cin.rdbuf();
    } else {
        std::ifstream in(file);
        if (!in) {
            err << "cannot read the script " << file << '\n';
            return false;
        }
        buffer << in.rdbuf();
    }
    text = buffer.str();
    return true;
}

}  // namespace

int Run(const std::vector<std::string>& args, const RunnerSetup& setup, std::ostream& out, std::ostream& err) {
    ParsedOptions parsed = ParseRunnerOptions(args);
    // Errors go before help, so a bad option beside --help still gives status 2.
    if (!parsed.error.empty()) {
        err << parsed.error << '\n';
        return 2;
    }
    RunnerOptions options = parsed.options;
    if (options.help) {
        out << RunnerHelp("voxelsort");
        return 0;
    }

    std::vector<ScriptCommand> commands;
    if (!options.script.empty()) {
        std::string text;
        if (!ReadScript(options.script, text, err)) return 2;
        ParsedScript script = ParseScript(text);
        if (!script.error.empty()) {
            err << options.script << ": " << script.error << '\n';
            return 2;
        }
        commands = std::move(script.commands);
        // A recorded script carries its own seed.
        if (!commands.empty() && commands.front().kind == ScriptCommand::Kind::Seed && !options.seedGiven) {
            options.seed = static_cast<std::uint64_t>(commands.front().number);
            options.seedGiven = true;
        }
    }
    // Set before the driver and the load setting below read it, so a headless run counts as one
    // with a fixed frame time.
    if (options.headless && !options.dt) options.dt = 1.0 / 60.0;
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);

    std::string driverError;
    std::unique_ptr<FrameDriver> driver = setup.makeDriver(options, driverError);
    if (!driver) {
        err << driverError << '\n';
        return 1;
    }

    engine::Engine engine(engine::EngineConfig{options.seed});
    driver->OnEngineCreated();
    // A fixed frame time means the run must replay exactly, background scene loads included.
    engine.sceneManager().SetWaitForLoads(options.dt.has_value());
    std::unique_ptr<RunnerHost> host = setup.setUp(engine, options, *driver);
    if (!host) {
        err << "the game could not start\n";
        return 1;
    }
    ScriptPlayer player(commands, engine, *host, out);
    // Declared after the engine and thus destroyed before it; the recorder's destructor still
    // needs the engine's input.
    std::unique_ptr<InputRecorder> recorder;
    if (!options.record.empty()) recorder = std::make_unique<InputRecorder>(engine, options.seed);

    // Headless runs without a script, frame count or bot would never end; one frame proves the start.
    const bool openEnded = !options.frames && commands.empty() && !options.autoplay;
    // -1 means no limit. For example, --headless alone gives 1, --frames 0 gives 0 and runs no
    // frame, and --headless with a script gives -1 and leaves the end to the script.
    const long frameLimit = options.frames ? *options.frames : (openEnded && options.headless ? 1 : -1);
    int status = 0;
    engine::Application::ResetQuitRequest();
    while (frameLimit < 0 || static_cast<long>(engine.clock().frame()) < frameLimit) {
        player.BeforeFrame();
        // Leaves the loop instead of returning, so the output below is still written and the
        // engine shut down.
        if (!player.error().empty()) {
            err << options.script << ": " << player.error() << '\n';
            status = 1;
            break;
        }
        // Checked after the player has acted, so a quit command takes effect before another frame
        // runs.
        if (player.quitRequested() || host->Finished() || engine::Application::quitRequested()) break;
        // A finished script ends a run nobody can play on (no window on a display).
        if (!commands.empty() && player.finished() && !options.frames && !options.autoplay && (options.headless || options.offscreen)) break;
        host->BeforeFrame();
        double dt = driver->BeginFrame();
        // BeginFrame is called even when the script sets the frame time, since it also pumps the
        // platform's events.
        if (player.frameTime() > 0) dt = player.frameTime();
        // The recorder must get the time the engine will really step by, after the script's
        // override.
        if (recorder) recorder->BeforeFrame(dt);
        engine.Step(dt);
        driver->EndFrame();
    }

    if (!options.screenshot.empty()) {
        // Taken before Shutdown, while the last frame is still there to be written.
        if (const std::string problem = driver->Screenshot(options.screenshot); !problem.empty()) {
            err << problem << '\n';
            status = 1;
        }
    }
    if (recorder) {
        if (const std::string problem = recorder->Save(options.record); !problem.empty()) {
            err << problem << '\n';
            status = 1;
        }
    }
    // The quit path: every component hears OnApplicationQuit, then the scene is torn down.
    engine.Shutdown();
    host.reset();
    return status;
}

}  // namespace runner
