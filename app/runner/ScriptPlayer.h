#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/runner/RunnerHost.h"
#include "app/runner/Script.h"

namespace engine {
class Engine;
}

namespace runner {

// Runs a checked script against the engine, a little before every frame. Taps and keys go in through the
// engine's raw input, exactly as a player's would. Each command does its work through the actions below.
class ScriptPlayer {
public:
    ScriptPlayer(std::vector<ScriptCommand> commands, engine::Engine& engine, RunnerHost& host, std::ostream& out);

    // Runs every command due before the next frame.
    void BeforeFrame();
    // True once every command has run and the frames it asked for have been granted and run.
    bool finished() const {
        return !_frameDue && _next >= _commands.size() && _steps.empty() && _hold == 0 && !_waiting;
    }
    bool quitRequested() const { return _quit; }
    // A command that could not be carried out ("line 4: no UI element named Play"); the run stops.
    const std::string& error() const { return _error; }
    // The frame time a recorded script asks for (its "dt" lines); 0 when it never did.
    double frameTime() const { return _dt; }

    // What a command can do.
    engine::Engine& engine() { return _engine; }
    RunnerHost& host() { return _host; }
    void Print(const std::string& line);
    void Hold(long frames) { _hold = frames; }
    void Wait(double seconds);
    // A finger down in one frame and up in the next.
    void Press(engine::Vector2 position);
    void PressKey(const std::string& key);
    // Runs `action` once everything queued before it is done; what it queues runs before what was queued
    // after it.
    void Then(std::function<void()> action);
    // Holds the script, frame by frame, until `ready` says yes; fails the run with `problem` when it still
    // says no after `patience` seconds of game time.
    void WaitUntil(std::function<bool()> ready, double patience, std::string problem);
    void SetFrameTime(double seconds) { _dt = seconds; }
    // The screen becomes `width` x `height` pixels at `ratio` device pixels per CSS pixel, as a turned phone
    // or a resized window does; the front end that runs the frames says how.
    using Resizer = std::function<std::string(int width, int height, double ratio)>;
    void SetResizer(Resizer resizer) { _resize = std::move(resizer); }
    void Resize(int width, int height, double ratio);
    void Quit() { _quit = true; }
    // The running command could not be carried out; the run stops.
    void Fail(const std::string& problem);

private:
    struct Step {
        enum class Kind { Down, Up, KeyDown, KeyUp, Hold, Then, Until } kind;
        engine::Vector2 position;
        std::string text;  // the key; for Until, the problem when it gives up
        std::function<void()> action;
        std::function<bool()> ready;
        double patience = 0;
        double giveUpAt = -1;  // set when an Until is first asked
    };

    // False while the first step holds the script (an Until that is not ready yet).
    bool RunFirstStep();
    // Whether the Until at the front lets the script go on; false also once it has given up and failed.
    bool UntilReady(Step& until);
    void RunThen(const std::function<void()>& action);

    std::vector<ScriptCommand> _commands;
    engine::Engine& _engine;
    RunnerHost& _host;
    std::ostream& _out;
    Resizer _resize;
    std::size_t _next = 0;
    const ScriptCommand* _running = nullptr;
    std::deque<Step> _steps;
    long _hold = 0;
    bool _waiting = false;
    double _waitUntil = 0;
    // The last BeforeFrame let a frame run for a hold or a wait; the script is not done before that frame.
    bool _frameDue = false;
    bool _quit = false;
    double _dt = 0;
    std::string _error;
};

}  // namespace runner
