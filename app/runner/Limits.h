#pragma once

#include <cstdint>

namespace runner {

// The ranges the runner's numbers are checked against, on the command line and in scripts.
constexpr std::int64_t kMaxFrames = 1'000'000'000;  // about 190 days at 60 frames a second
constexpr std::int64_t kMaxWaitSeconds = kMaxFrames / 60;  // as long as the most frames at 60 a second
constexpr int kMaxAutoplayLevels = 1'000'000;
constexpr int kMaxSlotIndex = 999;
constexpr int kMaxFinger = 9;
constexpr int kMinScreenSide = 64;
constexpr int kMaxScreenSide = 8192;
constexpr double kMinPixelRatio = 0.5;
constexpr double kMaxPixelRatio = 8;

}  // namespace runner
