/*
 * Passes tasks through one mutex-guarded queue to worker threads, or to the calling thread when
 * there are none. Enqueue adds at the back; WorkerLoop and RunQueued take from the front and
 * release the lock while a task executes, so it can enqueue others. _running counts tasks that
 * workers have taken but not yet let go of, since an empty queue alone does not mean the work has
 * ended.
 */
#include "platform/tasks/TaskScheduler.h"

#include <algorithm>

#include "platform/engine/Threads.h"
#include "platform/tasks/UnobservedTaskException.h"

namespace engine {

TaskScheduler& TaskScheduler::Shared() {
    // The listener list is made first so it outlives the workers, which may report failures while exiting.
    UnobservedTaskException::ListenerCount();
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 2
    // workers, and 16 into 4.
    static TaskScheduler scheduler(kHasThreads ? std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4) : 0);
    return scheduler;
}

TaskScheduler::TaskScheduler(std::size_t workerCount) {
    _workers.reserve(workerCount);
    for (std::size_t i = 0; i < workerCount; ++i) {
        _workers.emplace_back([this] { WorkerLoop(); });
    }
}

TaskScheduler::~TaskScheduler() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, or a worker that had just tested its wait condition could miss the
        // notify and leave join blocked.
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) {
        worker.join();
    }
}

void TaskScheduler::Enqueue(std::shared_ptr<TaskState> task) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(task));
    }
    _wake.notify_one();
}

void TaskScheduler::WaitIdle() {
    if (!hasWorkers()) {
        RunQueued();
        return;
    }
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _running == 0; });
}

void TaskScheduler::RunQueued() {
    if (hasWorkers()) return;
    std::unique_lock lock(_mutex);
    while (!_queue.empty()) {
        std::shared_ptr<TaskState> task = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        task->Execute();
        task.reset();
        lock.lock();
    }
}

void TaskScheduler::WorkerLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // Awake with nothing queued means stopping, so tasks still queued at shutdown run first.
        if (_queue.empty()) {
            return;
        }
        std::shared_ptr<TaskState> task = std::move(_queue.front());
        _queue.pop_front();
        ++_running;
        lock.unlock();
        task->Execute();
        // May be the last owner, and so report an unobserved failure on this worker.
        task.reset();
        lock.lock();
        if (--_running == 0 && _queue.empty()) {
            _idle.notify_all();
        }
    }
}

}  // namespace engine
