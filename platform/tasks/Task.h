#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/tasks/TaskState.h"

namespace engine {

// A handle to work running on a worker thread. Copies share the task. If the work throws and the last
// handle goes away before anyone called Get or Exception on it, UnobservedTaskException is raised.
// A default-made handle names no task: it reads as completed without failure.
class Task {
public:
    static Task Run(std::function<void()> work);
    // Blocks until every task started so far has ended and been let go by its worker (never call it from
    // inside a task: it would wait for itself).
    static void WaitForAll();

    Task() = default;

    std::uint64_t Id() const;
    bool IsCompleted() const;
    // Looking at this does not count as observing the failure.
    bool IsFaulted() const;
    void Wait() const;
    // Waits, then rethrows the task's failure if it had one; that observes it.
    void Get() const;
    // The failure once the task has ended with one (and observes it); null while running or after success.
    std::exception_ptr Exception() const;

private:
    explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState> _state;
};

}  // namespace engine
