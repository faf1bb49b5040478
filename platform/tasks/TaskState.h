#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>

namespace engine {

// What a task's handles and its worker share. Whoever lets go of it last reports a failure that nobody
// asked for, from this destructor.
class TaskState {
public:
    TaskState(std::uint64_t id, std::function<void()> work);
    ~TaskState();

    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    std::uint64_t Id() const { return _id; }
    // Worker side: runs the work once and records how it ended.
    void Execute();

    bool IsCompleted() const;
    bool IsFaulted() const;
    void Wait() const;
    // The failure if the task has ended with one, which from now on counts as observed; else null.
    std::exception_ptr ObserveFailure();

private:
    const std::uint64_t _id;
    std::function<void()> _work;
    mutable std::mutex _mutex;
    mutable std::condition_variable _completed;
    bool _done = false;
    bool _observed = false;
    std::exception_ptr _failure;
};

}  // namespace engine
