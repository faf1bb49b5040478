/*
 * Feeds lists of timed pulses to VibrationPattern and compares the result with alternating on and
 * off times in milliseconds, one table row per shape of input.
 */
#include "platform/haptics/VibrationPattern.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(VibrationPattern, TurnsPulsesIntoOnOffMilliseconds) {
    struct Case {
        const char* what;
        std::vector<HapticPulse> pulses;
        std::vector<int> pattern;
    };
    // Each pattern starts with an on time, so a first pulse at 0.05 s needs a leading 0. Pulses
    // covering 0 to 50 and 30 to 80 ms merge into a single 80.
    const Case cases[] = {
        {"one tap", {{0.0f, 1.0f, 0.5f, 0.03f}}, {30}},
        {"two taps with a rest", {{0.0f, 1.0f, 0.5f, 0.02f}, {0.1f, 0.6f, 0.5f, 0.04f}}, {20, 80, 40}},
        {"a late first pulse", {{0.05f, 1.0f, 0.5f, 0.02f}}, {0, 50, 20}},
        {"out of order", {{0.1f, 1.0f, 0.5f, 0.02f}, {0.0f, 1.0f, 0.5f, 0.02f}}, {20, 80, 20}},
        {"overlapping pulses join", {{0.0f, 1.0f, 0.5f, 0.05f}, {0.03f, 1.0f, 0.5f, 0.05f}}, {80}},
        {"too weak to feel is a rest", {{0.0f, 1.0f, 0.5f, 0.02f}, {0.05f, 0.01f, 0.5f, 0.1f}, {0.2f, 1.0f, 0.5f, 0.02f}},
         {20, 180, 20}},
        {"nothing felt", {{0.0f, 0.0f, 0.5f, 0.2f}}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(VibrationPattern(c.pulses), c.pattern) << c.what;
}

}  // namespace
}  // namespace engine
