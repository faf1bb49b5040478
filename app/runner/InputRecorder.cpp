/*
 * Listens to the engine's input and writes each event as a script line, preceded by the number of
 * frames run since the last line. Save adds the remaining frames and a quit. The frame count in
 * _framesWritten ties the inputs to their frames, so each line goes through CatchUp first.
 */
#include "app/runner/InputRecorder.h"

#include <fstream>
#include <iomanip>

#include "platform/engine/Engine.h"

namespace runner {
namespace {
const char* PointerWord(engine::PointerEvent e) {
    switch (e) {
        case engine::PointerEvent::Down: return "down";
        case engine::PointerEvent::Move: return "move";
        case engine::PointerEvent::Up:
        // The script has no word for a cancel, so it is written as a release.
        case engine::PointerEvent::Cancel: return "up";
    }
    return "up";
}
}  // namespace

InputRecorder::InputRecorder(engine::Engine& engine, std::uint64_t seed) : _engine(engine) {
    // Seventeen significant digits let a double be read back unchanged.
    _out << std::setprecision(17);
    _out << "# recorded run\nseed " << seed << '\n';
    engine::Input::Observer observer;
    observer.pointer = [this](int finger, engine::PointerEvent event, engine::Vector2 p) {
        CatchUp();
        _out << PointerWord(event) << ' ' << finger << ' ' << p.x << ' ' << p.y << '\n';
    };
    observer.key = [this](engine::KeyCode key, bool down) {
        CatchUp();
        _out << (down ? "keydown " : "keyup ") << engine::KeyCodeName(key) << '\n';
    };
    _engine.input().SetObserver(std::move(observer));
}

// The callbacks hold `this`, so they must be removed before the recorder goes.
InputRecorder::~InputRecorder() { _engine.input().SetObserver({}); }

void InputRecorder::CatchUp() {
    // Events queued now reach the next frame; the frames run since the last line come first.
    const std::uint64_t frame = _engine.clock().frame();
    // If 10 frames are written and the clock stands at 25, this adds "frames 15".
    if (frame > _framesWritten) {
        _out << "frames " << (frame - _framesWritten) << '\n';
        _framesWritten = frame;
    }
}

void InputRecorder::BeforeFrame(double dt) {
    if (dt != _dt) {
        // Frames already run belong to the old frame time, so they are written before the new one.
        CatchUp();
        _out << "dt " << dt << '\n';
        _dt = dt;
    }
}

std::string InputRecorder::Save(const std::string& file) const {
    std::ofstream out(file, std::ios::trunc);
    if (!out) return "cannot write " + file;
    std::string script = _out.str();
    const std::uint64_t frame = _engine.clock().frame();
    // The tail goes into a copy, leaving the recording itself unchanged.
    if (frame > _framesWritten) script += "frames " + std::to_string(frame - _framesWritten) + "\n";
    out << script << "quit\n";
    return out ? "" : "cannot write " + file;
}

}  // namespace runner
