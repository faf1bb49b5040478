#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/tasks/TaskState.h"

namespace engine {

// A fixed set of worker threads taking tasks in the order they were started.
class TaskScheduler {
public:
    // The process-wide scheduler behind Task::Run.
    static TaskScheduler& Shared();

    explicit TaskScheduler(std::size_t workerCount);
    // Finishes every queued task, then joins the workers.
    ~TaskScheduler();

    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    void Enqueue(std::shared_ptr<TaskState> task);
    // Blocks until no task is queued or running and the workers hold no task any more.
    void WaitIdle();

private:
    void WorkerLoop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::shared_ptr<TaskState>> _queue;
    std::size_t _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

}  // namespace engine
