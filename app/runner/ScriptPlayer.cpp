/*
 * Feeds a list of parsed commands to the engine between frames. BeforeFrame starts them in order;
 * a command acts at once or queues steps, and the next one starts only when the hold, the wait and
 * the steps are used up. When something needs a frame to pass, BeforeFrame returns, and its loop
 * picks up there on the next call. Fail records the error and sets _quit, which stops that loop.
 */
#include "app/runner/ScriptPlayer.h"

#include <iterator>

#include "app/runner/ScriptCommands.h"
#include "platform/engine/Engine.h"

namespace runner {

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, engine::Engine& engine, RunnerHost& host, std::ostream& out)
    : _commands(std::move(commands)), _engine(engine), _host(host), _out(out) {}

void ScriptPlayer::Fail(const std::string& problem) {
    _error = "line " + std::to_string(_running ? _running->line : 0) + ": " + problem;
    _quit = true;
}

void ScriptPlayer::Resize(int width, int height, double ratio) {
    if (!_resize) return Fail("this run's screen cannot change its size");
    if (const std::string problem = _resize(width, height, ratio); !problem.empty()) Fail(problem);
}

void ScriptPlayer::Print(const std::string& line) {
    _out << line << '\n';
    _out.flush();
}

void ScriptPlayer::Wait(double seconds) {
    _waiting = true;
    _waitUntil = _engine.clock().now() + seconds;
}

void ScriptPlayer::Press(engine::Vector2 position) {
    _steps.push_back({.kind = Step::Kind::Down, .position = position});
    // The hold puts down and up in different frames: down before frame 10 gives up before frame
    // 11, and the last hold keeps the next command back until frame 12.
    _steps.push_back({.kind = Step::Kind::Hold});
    _steps.push_back({.kind = Step::Kind::Up, .position = position});
    _steps.push_back({.kind = Step::Kind::Hold});
}

void ScriptPlayer::PressKey(const std::string& key) {
    _steps.push_back({.kind = Step::Kind::KeyDown, .text = key});
    _steps.push_back({.kind = Step::Kind::Hold});
    _steps.push_back({.kind = Step::Kind::KeyUp, .text = key});
    _steps.push_back({.kind = Step::Kind::Hold});
}

void ScriptPlayer::Then(std::function<void()> action) {
    _steps.push_back({.kind = Step::Kind::Then, .action = std::move(action)});
}

void ScriptPlayer::WaitUntil(std::function<bool()> ready, double patience, std::string problem) {
    _steps.push_back({.kind = Step::Kind::Until,
                      .text = std::move(problem),
                      .ready = std::move(ready),
                      .patience = patience});
}

void ScriptPlayer::BeforeFrame() {
    _frameDue = false;
    while (!_quit) {
        if (_hold > 0) {
            --_hold;
            // _hold reaches 0 before its last frame has run, so this flag is what keeps finished()
            // false until the next call.
            _frameDue = true;
            return;
        }
        if (_waiting) {
            // A clock that rounding leaves at 0.49999999999 for a target of 0.5 counts as there,
            // instead of costing one more frame.
            if (_engine.clock().now() + 1e-9 < _waitUntil) {
                _frameDue = true;
                return;
            }
            _waiting = false;
        }
        if (!_steps.empty()) {
            if (!RunFirstStep()) return;
            continue;
        }
        if (_next >= _commands.size()) return;
        _running = &_commands[_next++];
        _running->type->run(*this, *_running);
    }
}

bool ScriptPlayer::RunFirstStep() {
    if (_steps.front().kind == Step::Kind::Until && !UntilReady(_steps.front())) return false;
    const Step step = std::move(_steps.front());
    _steps.pop_front();
    switch (step.kind) {
        case Step::Kind::Down: _engine.input().QueuePointer(0, engine::PointerEvent::Down, step.position); break;
        case Step::Kind::Up: _engine.input().QueuePointer(0, engine::PointerEvent::Up, step.position); break;
        case Step::Kind::KeyDown: _engine.input().QueueKey(*engine::KeyCodeFromName(step.text), true); break;
        case Step::Kind::KeyUp: _engine.input().QueueKey(*engine::KeyCodeFromName(step.text), false); break;
        case Step::Kind::Hold: _hold = 1; break;
        case Step::Kind::Then: RunThen(step.action); break;
        case Step::Kind::Until: break;
    }
    return true;
}

bool ScriptPlayer::UntilReady(Step& until) {
    if (until.ready()) return true;
    const double now = _engine.clock().now();
    if (until.giveUpAt < 0) until.giveUpAt = now + until.patience;
    if (now + 1e-9 >= until.giveUpAt) {
        // `until` lives inside _steps, so its text is used before the clear destroys it, and
        // nothing may touch it afterwards.
        Fail(until.text);
        _steps.clear();
        return false;
    }
    _frameDue = true;
    return false;
}

void ScriptPlayer::RunThen(const std::function<void()>& action) {
    std::deque<Step> later;
    // With the waiting steps set aside, the action's own pushes land in an empty queue: B waiting
    // and X pushed ends as X, B.
    later.swap(_steps);
    action();
    _steps.insert(_steps.end(), std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()));
}

}  // namespace runner
