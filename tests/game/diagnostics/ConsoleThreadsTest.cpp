/*
 * Checks the on-screen console when log lines arrive from other threads. Workers write numbered
 * lines, a frame step moves them into the console's list, and the tests parse that list back into
 * one sequence per thread to find a lost or reordered line. The workers must be joined before the
 * last step, since only lines written before a step can be expected in the list after it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ConsoleScene.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"

namespace game_tests {
namespace {

constexpr int kThreads = 4;
constexpr int kLinesPerThread = 100;

class ConsoleThreadsTest : public ConsoleScene {
protected:
    // Makes room for (4 + 1) * 100 = 500 entries: 400 from the workers and up to 100 from the main
    // thread. With a smaller limit the oldest lines would be trimmed and counted as lost.
    ConsoleThreadsTest() { SetField(*console, "_maxLogs", (kThreads + 1) * kLinesPerThread); }

    static void LogLines(int thread) {
        for (int line = 0; line < kLinesPerThread; ++line) {
            engine::Debug::Log("thread " + std::to_string(thread) + " line " + std::to_string(line));
        }
    }

    // Per thread, the line numbers in the order they were written (the list is newest first).
    std::map<int, std::vector<int>> LinesByThread() const {
        std::map<int, std::vector<int>> byThread;
        // Walks backwards because the list is newest first, which gives the lines in written
        // order.
        for (auto it = console->logs().rbegin(); it != console->logs().rend(); ++it) {
            int thread = 0;
            int line = 0;
            // A line of another shape, such as "main 7", fills neither number and is skipped.
            if (std::sscanf(it->c_str(), "<color=white>LOG: </color>thread %d line %d", &thread, &line) ==
                2) {
                byThread[thread].push_back(line);
            }
        }
        return byThread;
    }

    static void ExpectAllInOrder(const std::map<int, std::vector<int>>& byThread) {
        // A failed ASSERT leaves this helper only, so the calling test goes on with its next
        // statement.
        ASSERT_EQ(byThread.size(), static_cast<std::size_t>(kThreads));
        for (const auto& [thread, lines] : byThread) {
            // Checked before the loop below, so that its index stays within the vector.
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLinesPerThread)) << "thread " << thread;
            for (int i = 0; i < kLinesPerThread; ++i)
                ASSERT_EQ(lines[static_cast<std::size_t>(i)], i) << "thread " << thread;
        }
    }
};

TEST_F(ConsoleThreadsTest, OtherThreadsLinesWaitForTheNextFrame) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) threads.emplace_back(LogLines, t);
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(console->logs().empty()) << "reached the list off the main thread";
    EXPECT_EQ(label->text, "");
    Step();
    ExpectAllInOrder(LinesByThread());
}

TEST_F(ConsoleThreadsTest, LinesWrittenWhileFramesRunLoseNothingAndKeepTheirOrder) {
    std::atomic<int> running = kThreads;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &running] {
            LogLines(t);
            --running;
        });
    }
    // The main thread logs and drains at the same time.
    int mainLines = 0;
    while (running > 0) {
        // Stops at 100 lines, the share of the limit kept for the main thread; after that the loop
        // only steps frames.
        if (mainLines < kLinesPerThread) engine::Debug::Log("main " + std::to_string(mainLines++));
        Step();
    }
    for (auto& thread : threads) thread.join();
    // A worker can write its last lines after the loop's final step, so one more is needed to
    // collect them.
    Step();
    ExpectAllInOrder(LinesByThread());
    // How many main lines were written depends on timing, so the total uses the count actually
    // reached.
    EXPECT_EQ(console->logs().size(), static_cast<std::size_t>(kThreads * kLinesPerThread + mainLines));
}

TEST_F(ConsoleThreadsTest, TaskFailuresFromWorkersReachTheList) {
    constexpr int kTasks = 8;
    for (int i = 0; i < kTasks; ++i) engine::Task::Run([] { throw std::runtime_error("task failed"); });
    engine::Task::WaitForAll();
    // All eight tasks have ended by now, so this one step has every failure to deliver.
    Step();
    int failures = 0;
    for (const std::string& entry : console->logs())
        failures += entry.find("task failed") != std::string::npos ? 1 : 0;
    EXPECT_EQ(failures, kTasks);
}

TEST_F(ConsoleThreadsTest, DestroyingTheConsoleWhileThreadsLogIsSafe) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) threads.emplace_back(LogLines, t);
    Step(2);
    // The workers may still be logging here, with frames run before and after the removal. Nothing
    // is compared: the test passes by reaching its end.
    engine::Destroy(console->sceneObject());
    Step(2);
    for (auto& thread : threads) thread.join();
    Step();
}

}  // namespace
}  // namespace game_tests
