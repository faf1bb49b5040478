#include "app/runner/ScriptPlayer.h"

#include "platform/engine/Engine.h"

namespace runner {

using Kind = ScriptCommand::Kind;

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, engine::Engine& engine, RunnerHost& host, std::ostream& out)
    : _commands(std::move(commands)), _engine(engine), _host(host), _out(out) {}

void ScriptPlayer::Fail(const ScriptCommand& cmd, const std::string& problem) {
    _error = "line " + std::to_string(cmd.line) + ": " + problem;
    _quit = true;
}

void ScriptPlayer::PressAt(engine::Vector2 position) {
    // Down in one frame, up in the next.
    _steps.push_back({Step::Kind::Down, position, {}});
    _steps.push_back({Step::Kind::Hold, {}, {}});
    _steps.push_back({Step::Kind::Up, position, {}});
    _steps.push_back({Step::Kind::Hold, {}, {}});
}

void ScriptPlayer::Execute(const ScriptCommand& cmd) {
    engine::Input& input = _engine.input();
    switch (cmd.kind) {
        case Kind::Frames:
            _hold = static_cast<long>(cmd.number);
            return;
        case Kind::Wait:
            _waiting = true;
            _waitUntil = _engine.clock().now() + cmd.number;
            return;
        case Kind::Tap:
            PressAt({cmd.x, cmd.y});
            return;
        case Kind::TapSlot: {
            const auto point = _host.SlotScreenPoint(static_cast<int>(cmd.number));
            if (!point) {
                Fail(cmd, "there is no slot " + std::to_string(static_cast<int>(cmd.number)) + " in the current level");
                return;
            }
            PressAt(*point);
            return;
        }
        case Kind::Click: {
            const auto point = _host.UiElementCenter(cmd.text);
            if (!point) {
                Fail(cmd, "there is no active UI element named \"" + cmd.text + "\"");
                return;
            }
            PressAt(*point);
            return;
        }
        case Kind::Key:
            _steps.push_back({Step::Kind::KeyDown, {}, cmd.text});
            _steps.push_back({Step::Kind::Hold, {}, {}});
            _steps.push_back({Step::Kind::KeyUp, {}, cmd.text});
            _steps.push_back({Step::Kind::Hold, {}, {}});
            return;
        case Kind::KeyDown:
        case Kind::KeyUp:
            input.QueueKey(*engine::KeyCodeFromName(cmd.text), cmd.kind == Kind::KeyDown);
            return;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: {
            const auto event = cmd.kind == Kind::Down   ? engine::PointerEvent::Down
                               : cmd.kind == Kind::Move ? engine::PointerEvent::Move
                                                        : engine::PointerEvent::Up;
            input.QueuePointer(static_cast<int>(cmd.number), event, {cmd.x, cmd.y});
            return;
        }
        case Kind::Pause:
            _engine.SetApplicationPaused(true);
            return;
        case Kind::Resume:
            _engine.SetApplicationPaused(false);
            return;
        case Kind::Screenshot:
            if (const std::string problem = _host.Screenshot(cmd.text); !problem.empty()) {
                Fail(cmd, problem);
                return;
            }
            return;
        case Kind::Dump:
            _out << _host.Dump() << '\n';
            _out.flush();
            return;
        case Kind::Quit:
            _quit = true;
            return;
        case Kind::Dt:
            _dt = cmd.number;
            return;
        case Kind::Seed:
            return;  // taken by the runner before the run starts
    }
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
        Execute(_commands[_next++]);
    }
}

}  // namespace runner
