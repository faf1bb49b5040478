/*
 * Checks the static Haptics facade: what it records, how it treats values out of range and how it
 * behaves with a device backend. With a null backend set, calls are kept as HapticEvents, which
 * Lines() turns into text for comparison. Warnings are collected through a log listener that is
 * added and removed around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/SdlHapticBackend.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HapticsFacade : public ::testing::Test {
protected:
    void SetUp() override {
        // The facade's state is static and outlives a test, so each one starts again from the null
        // backend and expects an empty record.
        Haptics::SetBackend(nullptr);
        _token =
            Application::AddLogListener([this](const std::string& message, const std::string&, LogType type) {
                if (type == LogType::Warning) {
                    _warnings.push_back(message);
                }
            });
    }
    // The listener captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { Application::RemoveLogListener(_token); }

    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const HapticEvent& event : Haptics::Recorded()) {
            lines.push_back(event.Describe());
        }
        return lines;
    }

    std::vector<std::string> _warnings;
    LogListenerToken _token = 0;
};

TEST_F(HapticsFacade, RecordsPresetsConstantsAndStopsInOrder) {
    Haptics::PlayPreset(HapticPreset::LightImpact);
    Haptics::PlayConstant(1.0f, 0.5f, 0.25f);
    Haptics::PlayPreset(HapticPreset::Failure);
    Haptics::Stop();
    EXPECT_THAT(Lines(), ElementsAre("preset LightImpact", "constant intensity 1 sharpness 0.5 duration 0.25",
                                     "preset Failure", "stop"));
    // This refers into the record itself, so it must not be used after ClearRecorded() below.
    const HapticEvent& constant = Haptics::Recorded()[1];
    EXPECT_EQ(
        constant,
        (HapticEvent{
            .kind = HapticEventKind::Constant, .intensity = 1.0f, .sharpness = 0.5f, .duration = 0.25f}));
    Haptics::ClearRecorded();
    EXPECT_TRUE(Haptics::Recorded().empty());
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(HapticsFacade, AConstantOutOfRangeIsClampedOrRefusedWithAWarning) {
    // Both values are out of range, so this one call logs two warnings and still records an event,
    // with 1.5 lowered to 1 and -0.5 raised to 0.
    Haptics::PlayConstant(1.5f, -0.5f, 0.1f);
    // A duration of zero or less is refused, not clamped: this call and the next log one warning
    // each and record nothing, which makes four warnings in all.
    Haptics::PlayConstant(0.5f, 0.5f, 0.0f);
    Haptics::PlayConstant(0.5f, 0.5f, -1.0f);
    EXPECT_THAT(Lines(), ElementsAre("constant intensity 1 sharpness 0 duration 0.1"));
    ASSERT_EQ(_warnings.size(), 4u);
    EXPECT_THAT(_warnings[0], HasSubstr("intensity 1.5"));
    EXPECT_THAT(_warnings[1], HasSubstr("sharpness -0.5"));
    EXPECT_THAT(_warnings[2], HasSubstr("needs a positive duration, got 0."));
    EXPECT_THAT(_warnings[3], HasSubstr("needs a positive duration, got -1."));
}

TEST_F(HapticsFacade, ADeviceBackendRecordsNothingAndWithoutADeviceDoesNothing) {
    auto device = std::make_unique<SdlHapticBackend>();
    // The device is asked before it is moved into SetBackend(), since the local pointer is null
    // afterwards.
    if (device->HasDevice()) {
        GTEST_SKIP() << "a rumble device is attached; not buzzing it from a test";
    }
    Haptics::SetBackend(std::move(device));
    Haptics::PlayPreset(HapticPreset::Success);
    Haptics::Update(0.2);
    Haptics::PlayConstant(1.0f, 1.0f, 0.1f);
    Haptics::Stop();
    EXPECT_TRUE(Haptics::Recorded().empty());
    // Setting the null backend again brings recording back, and nothing played through the device
    // may turn up in the record.
    Haptics::SetBackend(nullptr);
    Haptics::PlayPreset(HapticPreset::Success);
    EXPECT_THAT(Lines(), ElementsAre("preset Success"));
}

}  // namespace
}  // namespace engine
