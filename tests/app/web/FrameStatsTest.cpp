#include "app/web/FrameStats.h"

#include <gtest/gtest.h>

namespace voxelsort {
namespace {

TEST(FrameStats, MedianAndP95AreNearestRanksOfTheLatestFrames) {
    FrameStats stats;
    EXPECT_EQ(stats.Median(), 0);
    // 1..100 ms in a shuffled order: the median is the 50th value, the 95th percentile the 95th.
    for (int i = 0; i < 100; ++i) stats.Add(static_cast<double>((i * 37) % 100 + 1));
    EXPECT_EQ(stats.frames(), 100u);
    EXPECT_EQ(stats.Median(), 50);
    EXPECT_EQ(stats.P95(), 95);
}

TEST(FrameStats, OnlyTheLatestWindowCountsButEveryFrameIsCounted) {
    FrameStats stats;
    for (std::size_t i = 0; i < FrameStats::kWindow; ++i) stats.Add(100);  // a slow start
    for (std::size_t i = 0; i < FrameStats::kWindow; ++i) stats.Add(1);
    EXPECT_EQ(stats.frames(), 2 * FrameStats::kWindow);
    EXPECT_EQ(stats.Median(), 1);
    EXPECT_EQ(stats.P95(), 1);
}

}  // namespace
}  // namespace voxelsort
