#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/tasks/TaskFailure.h"

namespace engine {

using TaskFailureListener = std::function<void(const TaskFailure&)>;
using TaskFailureToken = std::uint64_t;

// Raised when a task failed and the last handle to it went away without anyone asking for the failure.
//
// Threads: a listener runs on whichever thread let go of the task last, which is a worker thread when the
// handle was dropped before the task ended, so listeners must hand work for the main thread over
// themselves. Listeners may be added and removed on any thread. Once RemoveListener returns, that listener
// is not running on another thread and will not be called again. A listener must not wait for a thread
// that may be removing a listener at that moment. An exception thrown by a listener is logged and dropped.
class UnobservedTaskException {
public:
    static TaskFailureToken AddListener(TaskFailureListener listener);
    static void RemoveListener(TaskFailureToken token);
    static std::size_t ListenerCount();

    // Called by tasks; calls every listener in the order they were added.
    static void Raise(const TaskFailure& failure) noexcept;
};

}  // namespace engine
