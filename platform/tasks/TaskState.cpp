/*
 * Runs one piece of work on a worker and keeps its outcome for the handles that poll or wait for
 * it. Execute stores the failure and sets _done under the mutex, then wakes the waiters; the
 * destructor raises a failure that ObserveFailure never handed out.
 */
#include "platform/tasks/TaskState.h"

#include "platform/tasks/UnobservedTaskException.h"

namespace engine {

TaskState::TaskState(std::uint64_t id, std::function<void()> work) : _id(id), _work(std::move(work)) {}

TaskState::~TaskState() {
    // No lock is needed here: the last shared owner is gone, so no other thread still uses this
    // object.
    if (_failure && !_observed) {
        UnobservedTaskException::Raise(TaskFailure{_id, _failure});
    }
}

void TaskState::Execute() {
    std::exception_ptr failure;
    try {
        _work();
    } catch (...) {
        failure = std::current_exception();
    }
    // The work's captures are let go on the worker, not whenever the last handle happens to die.
    _work = nullptr;
    {
        std::lock_guard lock(_mutex);
        _failure = failure;
        _done = true;
    }
    _completed.notify_all();
}

bool TaskState::IsCompleted() const {
    std::lock_guard lock(_mutex);
    return _done;
}

bool TaskState::IsFaulted() const {
    std::lock_guard lock(_mutex);
    return _done && _failure;
}

void TaskState::Wait() const {
    std::unique_lock lock(_mutex);
    _completed.wait(lock, [this] { return _done; });
}

std::exception_ptr TaskState::ObserveFailure() {
    std::lock_guard lock(_mutex);
    if (_done && _failure) {
        _observed = true;
    }
    return _done ? _failure : nullptr;
}

}  // namespace engine
