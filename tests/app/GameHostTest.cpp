#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/voxelsort/GameHost.h"

namespace {

using GameHostTest = testing_support::EngineFixture;

// A scene in which no level is ever built: the bot must not wait for one forever.
TEST_F(GameHostTest, TheBotGivesUpOnALevelThatDoesNotCome) {
    runner::HeadlessDriver driver(kFrame);
    voxelsort::GameHost host(driver, 3, nullptr);
    for (int frame = 0; frame < 60 * 29; ++frame) {
        host.BeforeFrame();
        Step();
    }
    EXPECT_FALSE(host.Finished()) << "a level may take a while to come";
    EXPECT_EQ(host.FailureReason(), "");
    for (int frame = 0; frame < 60 * 2 && !host.Finished(); ++frame) {
        host.BeforeFrame();
        Step();
    }
    EXPECT_TRUE(host.Finished());
    EXPECT_NE(host.FailureReason().find("waited 30 s of game time for a level that did not come"), std::string::npos)
        << host.FailureReason();
}

}  // namespace
