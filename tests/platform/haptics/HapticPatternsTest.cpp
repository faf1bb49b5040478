/*
 * Checks the haptic presets as plain data, with no backend involved. Every preset in
 * kAllHapticPresets must yield a well-formed list of pulses that no other preset shares, and
 * certain presets must relate to each other in weight, sharpness or length. The last test ties the
 * printed names to the preset list by position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/haptics/HapticPatterns.h"

namespace engine {
namespace {

TEST(HapticPatterns, EveryPresetIsAPlayablePatternOfItsOwn) {
    // Holds the patterns already checked, so each preset is compared with those before it and
    // every pair meets once.
    std::vector<std::vector<HapticPulse>> seen;
    for (HapticPreset preset : kAllHapticPresets) {
        SCOPED_TRACE(std::string(HapticPresetName(preset)));
        const auto pulses = HapticPatterns::For(preset);
        ASSERT_FALSE(pulses.empty());
        EXPECT_EQ(pulses.front().time, 0.0f) << "a preset starts at once";
        for (std::size_t i = 0; i < pulses.size(); ++i) {
            const HapticPulse& pulse = pulses[i];
            EXPECT_GT(pulse.intensity, 0.0f);
            EXPECT_LE(pulse.intensity, 1.0f);
            EXPECT_GE(pulse.sharpness, 0.0f);
            EXPECT_LE(pulse.sharpness, 1.0f);
            EXPECT_GT(pulse.duration, 0.0f);
            if (i > 0) {
                // A pulse may begin exactly when the one before it ends: after one at 0 lasting
                // 0.02, the next may start from 0.02 on. This also forces the list into time
                // order.
                EXPECT_GE(pulse.time, pulses[i - 1].time + pulses[i - 1].duration)
                    << "pulse " << i << " overlaps";
            }
        }
        const std::vector<HapticPulse> pattern(pulses.begin(), pulses.end());
        for (const auto& other : seen) {
            EXPECT_NE(pattern, other) << "two presets feel the same";
        }
        seen.push_back(pattern);
    }
}

TEST(HapticPatterns, ImpactsGrowHeavierAndNotificationsAreSeveralPulses) {
    // Only the first pulse is weighed, as intensity times duration, so 0.5 held for 0.04 counts as
    // much as 1.0 held for 0.02.
    const auto weight = [](HapticPreset preset) {
        const HapticPulse& pulse = HapticPatterns::For(preset).front();
        return pulse.intensity * pulse.duration;
    };
    EXPECT_LT(weight(HapticPreset::LightImpact), weight(HapticPreset::MediumImpact));
    EXPECT_LT(weight(HapticPreset::MediumImpact), weight(HapticPreset::HeavyImpact));
    EXPECT_GT(HapticPatterns::For(HapticPreset::RigidImpact).front().sharpness,
              HapticPatterns::For(HapticPreset::SoftImpact).front().sharpness);
    for (HapticPreset preset : {HapticPreset::Success, HapticPreset::Warning, HapticPreset::Failure}) {
        EXPECT_GE(HapticPatterns::For(preset).size(), 2u) << HapticPresetName(preset);
    }
}

TEST(HapticPreset, NamesAreTheEnumeratorNames) {
    const char* names[] = {"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                           "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
    // The sizes must agree before the loop, which indexes both lists with the same position.
    ASSERT_EQ(std::size(names), kAllHapticPresets.size());
    for (std::size_t i = 0; i < kAllHapticPresets.size(); ++i) {
        EXPECT_EQ(HapticPresetName(kAllHapticPresets[i]), names[i]);
    }
}

}  // namespace
}  // namespace engine
