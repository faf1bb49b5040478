/*
 * Tests how PlayInParallel hands jobs to workers and puts their results back in the order of the
 * jobs. The play function is replaced by small lambdas that encode the job and the worker in the
 * record, so the test can tell who played what. One test covers a run without a result, the other
 * a worker process that ends halfway.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "tools/levels/ParallelRuns.h"

namespace {

// Three jobs share a level and each has its own seed: job 4 is level 1 with seed 104. The seed
// therefore identifies the job inside a worker.
std::vector<levels::RunJob> Jobs(int count) {
    std::vector<levels::RunJob> jobs;
    for (int i = 0; i < count; ++i) jobs.push_back({i / 3, static_cast<std::uint64_t>(100 + i)});
    return jobs;
}

TEST(ParallelRunsTest, ResultsComeBackInTheJobsOrderFromEveryWorker) {
    const auto jobs = Jobs(11);
    // Filled by the last callback through a reference, so the callback has to run in the test's
    // own process and not in a worker.
    std::set<std::size_t> reported;
    const auto results = levels::PlayInParallel(
        jobs, 3,
        [](const levels::RunJob& job, int worker) -> std::optional<bot::LevelRecord> {
            // Job 4 ends without a record. Its result stays empty, yet it still counts as
            // reported.
            if (job.seed == 104) return std::nullopt;
            // The worker's number travels back in the level field, and the quarter second shows
            // that fractions survive the trip.
            return bot::LevelRecord{.level = worker,
                                    .won = job.seed % 2 == 0,
                                    .clears = job.level,
                                    .addBlockPresses = 2,
                                    .moves = 3,
                                    .gameTime = job.seed + 0.25};
        },
        [&](std::size_t job) { reported.insert(job); });
    ASSERT_EQ(results.size(), jobs.size());
    EXPECT_EQ(reported.size(), jobs.size()) << "every job reported once it ended";
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].seed == 104) {
            EXPECT_FALSE(results[i]);
            continue;
        }
        ASSERT_TRUE(results[i]) << i;
        EXPECT_DOUBLE_EQ(results[i]->gameTime, jobs[i].seed + 0.25);
        EXPECT_EQ(results[i]->won, jobs[i].seed % 2 == 0);
        EXPECT_EQ(results[i]->clears, jobs[i].level);
        // With three workers, job 7 belongs to worker 1, since 7 % 3 is 1.
        EXPECT_EQ(results[i]->level, static_cast<int>(i % 3)) << "each worker takes every third job";
    }
}

TEST(ParallelRunsTest, AWorkerThatDiesLeavesItsRemainingRunsEmpty) {
    const auto jobs = Jobs(6);
    const auto results = levels::PlayInParallel(
        jobs, 2,
        [](const levels::RunJob& job, int) -> std::optional<bot::LevelRecord> {
            // Ends the worker process at once, without returning a record. Worker 1 holds jobs 1,
            // 3 and 5: job 1 is already done and keeps its result, while 3 and 5 stay empty.
            // Worker 0 finishes 0, 2 and 4.
            if (job.seed == 103) _exit(3);  // the second worker's second job
            return bot::LevelRecord{.gameTime = static_cast<double>(job.seed)};
        },
        [](std::size_t) {});
    for (std::size_t i = 0; i < jobs.size(); ++i)
        EXPECT_EQ(results[i].has_value(), i % 2 == 0 || i == 1) << i;
    EXPECT_GE(levels::AvailableCores(), 1);
}

}  // namespace
