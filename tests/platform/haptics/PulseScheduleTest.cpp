#include <gtest/gtest.h>

#include <vector>

#include "platform/haptics/PulseSchedule.h"

namespace engine {
namespace {

std::vector<HapticPulse> Due(PulseSchedule& schedule, float seconds) {
    const auto due = schedule.Advance(seconds);
    return {due.begin(), due.end()};
}

const HapticPulse kFirst{0.0f, 0.5f, 0.5f, 0.02f};
const HapticPulse kSecond{0.10f, 1.0f, 0.5f, 0.02f};
const HapticPulse kThird{0.10f, 0.2f, 0.5f, 0.02f};

TEST(PulseSchedule, HandsOutPulsesWhenTheirTimeComes) {
    PulseSchedule schedule;
    // Given out of order: the schedule sorts by time and keeps equal times in their given order.
    const std::vector<HapticPulse> pattern = {kSecond, kFirst, kThird};
    schedule.Start(pattern);
    EXPECT_EQ(Due(schedule, 0.0f), (std::vector<HapticPulse>{kFirst}));
    EXPECT_EQ(Due(schedule, 0.05f), (std::vector<HapticPulse>{}));
    EXPECT_FALSE(schedule.IsEmpty());
    EXPECT_EQ(Due(schedule, 0.06f), (std::vector<HapticPulse>{kSecond, kThird}));
    EXPECT_TRUE(schedule.IsEmpty());
    EXPECT_EQ(Due(schedule, 1.0f), (std::vector<HapticPulse>{}));
}

TEST(PulseSchedule, StartReplacesAndClearDropsWhatIsPending) {
    PulseSchedule schedule;
    const std::vector<HapticPulse> pattern = {kFirst, kSecond};
    schedule.Start(pattern);
    Due(schedule, 0.0f);
    schedule.Start(pattern);  // the clock starts again, the old second pulse is gone
    EXPECT_EQ(Due(schedule, 0.05f), (std::vector<HapticPulse>{kFirst}));
    schedule.Clear();
    EXPECT_TRUE(schedule.IsEmpty());
    EXPECT_EQ(Due(schedule, 1.0f), (std::vector<HapticPulse>{}));
}

}  // namespace
}  // namespace engine
