/*
 * Checks when the SDK calls its ready listeners, what it records and how long its state lives.
 * Initialize only requests readiness; the next Step makes the SDK ready and calls the waiting
 * listeners in the order they were added.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/sdk/PublisherSdk.h"

namespace engine {
namespace {

class PublisherSdkTest : public testing_support::EngineFixture {
protected:
    // Asks for the instance at each use, so it also works after a test has replaced the engine.
    PublisherSdk& Sdk() { return PublisherSdk::Get(); }
};

TEST_F(PublisherSdkTest, ReadyListenersRunOnceInTheLateStepOfTheNextFrame) {
    std::vector<std::string> calls;
    Sdk().AddReadyListener([&] { calls.push_back("first"); });
    Sdk().AddReadyListener([&] { calls.push_back("second"); });
    Step(2);
    EXPECT_TRUE(calls.empty()) << "nothing before initialising";

    Sdk().Initialize();
    EXPECT_FALSE(Sdk().isReady());
    EXPECT_TRUE(calls.empty()) << "never inside the call";
    Step();
    EXPECT_TRUE(Sdk().isReady());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    Step(3);
    EXPECT_EQ(calls.size(), 2u);

    // A listener added when the SDK is already ready still waits for the next step.
    Sdk().AddReadyListener([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.size(), 2u);
    Step();
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(PublisherSdkTest, SecondInitialiseIsAWarning) {
    Sdk().Initialize();
    Sdk().Initialize();
    EXPECT_EQ(CountLog("The publisher SDK is already initialised", LogType::Warning), 1);
}

TEST_F(PublisherSdkTest, KeepsEveryNotificationInOrder) {
    using Kind = PublisherSdk::ReportKind;
    Sdk().NotifyLevelStarted(1);
    Sdk().NotifyLevelCompleted(1);
    // Too large for 32 bits, so a narrowed level number would show.
    Sdk().NotifyLevelFailed(5000000000);
    EXPECT_EQ(Sdk().reports(),
              (std::vector<PublisherSdk::Report>{
                  {Kind::LevelStarted, 1}, {Kind::LevelCompleted, 1}, {Kind::LevelFailed, 5000000000}}));
}

TEST_F(PublisherSdkTest, EachEngineHasItsOwn) {
    Sdk().NotifyLevelStarted(1);
    // The old engine must be gone before the new one is constructed; a plain assignment would
    // build the new one first.
    engine.reset();
    engine = std::make_unique<Engine>(EngineConfig{1});
    EXPECT_TRUE(Sdk().reports().empty());
    EXPECT_FALSE(Sdk().isInitialized());
}

}  // namespace
}  // namespace engine
