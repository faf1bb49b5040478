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

// A fixed set of worker threads taking tasks in the order they were started. With no workers (the
// browser's one thread) tasks wait in the queue until RunQueued, which the frame loop calls after each
// frame, or until someone waits for them.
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
    // Without workers: runs the queued tasks, and those they start, on the calling thread.
    void RunQueued();
    bool hasWorkers() const { return !_workers.empty(); }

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
