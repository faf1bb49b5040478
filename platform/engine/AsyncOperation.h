#pragma once

#include <atomic>

#include "platform/engine/Event.h"

namespace engine {

// A background scene load: progress runs from 0 to 1 (0.9 once the document is read and parsed on the
// worker thread, 1 once the scene is active on the main thread).
class AsyncOperation {
public:
    float progress() const { return _progress.load(); }
    bool isDone() const { return _done.load(); }
    // The scene could not be read or built; the old scene stays.
    bool failed() const { return _failed.load(); }
    // Raised on the main thread when the operation is done.
    GameEvent completed;

    void SetProgress(float p) { _progress.store(p); }
    void Finish(bool failed) {
        _failed.store(failed);
        _progress.store(1.0f);
        _done.store(true);
    }

private:
    std::atomic<float> _progress{0.0f};
    std::atomic<bool> _done{false};
    std::atomic<bool> _failed{false};
};

}  // namespace engine
