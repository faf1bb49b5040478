/*
 * Exercises background tasks, the reporting of failures that nobody looked at, and a scheduler
 * that has no workers. The fixture registers a failure listener for each test and gathers what it
 * hears under a mutex, since a report may come from a worker or from the test's own thread. Tests
 * start tasks, then drop or observe their handles, and read the reports through a call that first
 * waits for running tasks. The tests after them use tasks and a scheduler directly, without the
 * listener.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Threads.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tasks/UnobservedTaskException.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Collects unobserved failures, from whatever thread they arrive on.
class UnobservedFailures : public ::testing::Test {
protected:
    // Holds copies of the failure's texts, so a report can be read long after the listener call.
    // `thread` is the one the listener ran on, which tells a worker's report from one made by
    // dropping a handle.
    struct Report {
        std::string sender;
        std::string text;
        std::thread::id thread;
    };

    void SetUp() override {
        _token = UnobservedTaskException::AddListener([this](const TaskFailure& failure) {
            std::lock_guard lock(_mutex);
            _reports.push_back({failure.Sender(), failure.Text(), std::this_thread::get_id()});
        });
    }
    void TearDown() override {
        // Waits before removing the listener: a task that failed later would otherwise go
        // unrecorded, and the listener's captured `this` must not be used once the fixture is
        // gone.
        Task::WaitForAll();
        UnobservedTaskException::RemoveListener(_token);
    }

    std::vector<Report> Reports() {
        // Waits before taking the lock. A worker that is reporting needs `_mutex` to finish, so
        // waiting with the lock held would deadlock.
        Task::WaitForAll();
        std::lock_guard lock(_mutex);
        return _reports;
    }

    std::mutex _mutex;
    std::vector<Report> _reports;
    TaskFailureToken _token = 0;
};

TEST_F(UnobservedFailures, AFailureNobodyLookedAtReachesItsListenerFromTheWorker) {
    if (!kHasThreads) GTEST_SKIP() << "the browser build has no worker thread to report from";
    // Keeps the task from failing until the test has let go of its handle, so the order of the two
    // does not depend on timing.
    std::promise<void> handleDropped;
    std::uint64_t id = 0;
    {
        // `share()` gives a copyable future, which keeps the lambda copyable too.
        Task task = Task::Run([dropped = handleDropped.get_future().share()] {
            dropped.wait();
            throw std::runtime_error("level file is gone");
        });
        // Read while the handle still exists, because the expected sender is built from this
        // number.
        id = task.Id();
    }
    handleDropped.set_value();
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].sender, "Task " + std::to_string(id));
    EXPECT_EQ(reports[0].text,
              "The task failed: level file is gone\n ---> std::runtime_error: level file is gone");
    EXPECT_NE(reports[0].thread, std::this_thread::get_id());
}

TEST_F(UnobservedFailures, AFailedTaskDroppedAfterItEndedIsReportedOnTheDroppingThread) {
    {
        Task task = Task::Run([] { throw std::logic_error("bad index"); });
        task.Wait();
        EXPECT_TRUE(task.IsFaulted());  // asking whether it failed is not looking at the failure
        // Lets the worker finish with the task, so that leaving the block drops the last handle
        // and the report is made here.
        Task::WaitForAll();
    }
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].thread, std::this_thread::get_id());
}

TEST_F(UnobservedFailures, ObservedFailuresAndSuccessesAreNotReported) {
    // Two ways to observe a failure: `Get` rethrows it, and `Exception` hands it over after a
    // wait.
    const std::function<void(const Task&)> ways[] = {
        [](const Task& task) { EXPECT_THROW(task.Get(), std::runtime_error); },
        [](const Task& task) {
            task.Wait();
            EXPECT_TRUE(task.Exception());
        },
    };
    for (const auto& observe : ways) {
        const Task task = Task::Run([] { throw std::runtime_error("seen"); });
        // The handle dies at the end of each pass, after the failure was seen, so its end has
        // nothing to report.
        observe(task);
    }
    Task::Run([] {}).Get();
    Task::Run([] {});
    EXPECT_TRUE(Reports().empty());
}

TEST_F(UnobservedFailures, TheTextNamesNestedAndForeignErrors) {
    Task::Run([] {
        try {
            throw std::out_of_range("slot 9");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("dealing failed"));
        }
    });
    // An int carries no message, so the summary stops at "failed." and the next line names the
    // type instead.
    Task::Run([] { throw 42; });
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    // The two tasks may end in either order; "failed." sorts before "failed:".
    std::sort(reports.begin(), reports.end(),
              [](const Report& a, const Report& b) { return a.text < b.text; });
    EXPECT_EQ(reports[0].text, "The task failed.\n ---> int (not a std::exception)");
    // `std::throw_with_nested` throws an unspecified type derived from the given error, so its
    // printed name varies by library and only parts of the text are compared.
    EXPECT_THAT(reports[1].text, HasSubstr("The task failed: dealing failed\n ---> "));
    EXPECT_THAT(reports[1].text, HasSubstr("std::runtime_error"));
    EXPECT_THAT(reports[1].text, HasSubstr("dealing failed\n ---> std::out_of_range: slot 9"));
}

TEST_F(UnobservedFailures, RemovedListenersAreNotCalledAndAThrowingListenerIsLogged) {
    int removedCalls = 0;
    const TaskFailureToken removed =
        UnobservedTaskException::AddListener([&](const TaskFailure&) { ++removedCalls; });
    UnobservedTaskException::RemoveListener(removed);
    const TaskFailureToken throwing = UnobservedTaskException::AddListener(
        [](const TaskFailure&) { throw std::runtime_error("listener broke"); });
    std::vector<std::string> errors;
    // The log listener may run on a worker, so `errors` needs its own lock while tasks are
    // running.
    std::mutex errorsMutex;
    const auto log = Application::AddThreadedLogListener(
        [&](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) {
                std::lock_guard lock(errorsMutex);
                errors.push_back(message);
            }
        });

    Task::Run([] { throw std::runtime_error("x"); });
    // The fixture's listener still gets its report although another listener throws. The wait
    // inside `Reports` also means `errors` is no longer being written when it is compared below.
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(removedCalls, 0);
    Application::RemoveLogListener(log);
    UnobservedTaskException::RemoveListener(throwing);
    EXPECT_THAT(errors, ::testing::ElementsAre("A task failure listener threw: listener broke"));
}

TEST(Task, RunsOnAnotherThreadAndAnEmptyHandleReadsAsDone) {
    std::thread::id worker;
    // `Get` returns after the task has run, so `worker` is written before it is read.
    Task::Run([&] { worker = std::this_thread::get_id(); }).Get();
    if (kHasThreads) {
        EXPECT_NE(worker, std::this_thread::get_id());
    }

    const Task empty;
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_FALSE(empty.IsFaulted());
    EXPECT_NO_THROW(empty.Get());
    EXPECT_EQ(empty.Exception(), nullptr);
}

// The browser's one thread: tasks wait for the frame loop's RunQueued, in order, with the tasks they start.
TEST(TaskScheduler, WithoutWorkersRunsTheQueueWhenAskedInOrder) {
    TaskScheduler scheduler(0);
    std::vector<int> ran;
    scheduler.Enqueue(std::make_shared<TaskState>(1, [&] {
        ran.push_back(1);
        // Task 3 is queued while task 1 runs. Task 2 was already waiting by then, so the order is
        // 1, 2, 3, and one `RunQueued` call covers the late arrival too.
        scheduler.Enqueue(std::make_shared<TaskState>(3, [&] { ran.push_back(3); }));
    }));
    scheduler.Enqueue(std::make_shared<TaskState>(2, [&] { ran.push_back(2); }));
    EXPECT_TRUE(ran.empty()) << "nothing runs inside Enqueue";
    scheduler.RunQueued();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // With the queue empty this returns at once, and the count shows that no task ran twice.
    scheduler.WaitIdle();
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace engine
