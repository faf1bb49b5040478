/*
 * Connects task handles to the shared scheduler. The handle and the queue share one state object,
 * so the work survives even if the caller drops the handle at once.
 */
#include "platform/tasks/Task.h"

#include <atomic>

#include "platform/tasks/TaskScheduler.h"

namespace engine {

Task Task::Run(std::function<void()> work) {
    // Counts from 1, which leaves 0 for a handle without a task.
    static std::atomic<std::uint64_t> nextId = 1;
    auto state = std::make_shared<TaskState>(nextId++, std::move(work));
    TaskScheduler::Shared().Enqueue(state);
    return Task(std::move(state));
}

void Task::WaitForAll() {
    TaskScheduler::Shared().WaitIdle();
}

std::uint64_t Task::Id() const {
    return _state ? _state->Id() : 0;
}

bool Task::IsCompleted() const {
    return !_state || _state->IsCompleted();
}

bool Task::IsFaulted() const {
    return _state && _state->IsFaulted();
}

void Task::Wait() const {
    if (_state) {
        // With no worker to run it, the waiting thread runs the queue itself.
        if (!_state->IsCompleted()) TaskScheduler::Shared().RunQueued();
        // Still needed after running the queue, since another thread may be in the middle of this
        // task.
        _state->Wait();
    }
}

void Task::Get() const {
    if (!_state) {
        return;
    }
    Wait();
    // Asked only after Wait, when the outcome is settled.
    if (std::exception_ptr failure = _state->ObserveFailure()) {
        std::rethrow_exception(failure);
    }
}

std::exception_ptr Task::Exception() const {
    return _state ? _state->ObserveFailure() : nullptr;
}

}  // namespace engine
