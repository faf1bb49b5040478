#include "app/runner/ScriptPlayer.h"

#include "app/runner/ScriptCommands.h"
#include "platform/engine/Engine.h"

namespace runner {

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, engine::Engine& engine, RunnerHost& host, std::ostream& out)
    : _commands(std::move(commands)), _engine(engine), _host(host), _out(out) {}

void ScriptPlayer::Fail(const std::string& problem) {
    _error = "line " + std::to_string(_running ? _running->line : 0) + ": " + problem;
    _quit = true;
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
    _steps.push_back({Step::Kind::Down, position, {}});
    _steps.push_back({Step::Kind::Hold, {}, {}});
    _steps.push_back({Step::Kind::Up, position, {}});
    _steps.push_back({Step::Kind::Hold, {}, {}});
}

void ScriptPlayer::PressKey(const std::string& key) {
    _steps.push_back({Step::Kind::KeyDown, {}, key});
    _steps.push_back({Step::Kind::Hold, {}, {}});
    _steps.push_back({Step::Kind::KeyUp, {}, key});
    _steps.push_back({Step::Kind::Hold, {}, {}});
}

void ScriptPlayer::BeforeFrame() {
    _frameDue = false;
    while (!_quit) {
        if (_hold > 0) {
            --_hold;
            _frameDue = true;
            return;
        }
        if (_waiting) {
            if (_engine.clock().now() + 1e-9 < _waitUntil) {
                _frameDue = true;
                return;
            }
            _waiting = false;
        }
        if (!_steps.empty()) {
            const Step step = _steps.front();
            _steps.pop_front();
            switch (step.kind) {
                case Step::Kind::Down: _engine.input().QueuePointer(0, engine::PointerEvent::Down, step.position); break;
                case Step::Kind::Up: _engine.input().QueuePointer(0, engine::PointerEvent::Up, step.position); break;
                case Step::Kind::KeyDown: _engine.input().QueueKey(*engine::KeyCodeFromName(step.key), true); break;
                case Step::Kind::KeyUp: _engine.input().QueueKey(*engine::KeyCodeFromName(step.key), false); break;
                case Step::Kind::Hold: _hold = 1; break;
            }
            continue;
        }
        if (_next >= _commands.size()) return;
        _running = &_commands[_next++];
        _running->type->run(*this, *_running);
    }
}

}  // namespace runner
