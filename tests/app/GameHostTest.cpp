#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/voxelsort/GameHost.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

#include <fstream>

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

// A script or --frames run has no bot to notice that the main scene never came: the run itself must fail.
TEST_F(GameHostTest, ABackgroundLoadThatFailsFailsTheRunWithOrWithoutTheBot) {
    std::ofstream(dataDir() / "broken.json") << R"({"name": "Broken", "objects": [{"name": 1}]})";
    engine::Application::SetDataPath(dataDir());
    engine::SceneManager::Get().SetBuildList({"broken.json"});
    for (const std::optional<int> autoplay : {std::optional<int>(), std::optional<int>(3)}) {
        runner::HeadlessDriver driver(kFrame);
        voxelsort::GameHost host(driver, autoplay, nullptr);
        engine::SceneManager::Get().SetWaitForLoads(true);
        engine::SceneManager::Get().LoadSceneAsync(0);
        Step();
        host.BeforeFrame();
        EXPECT_EQ(host.FailureReason(), "the scene broken.json could not be loaded");
        EXPECT_EQ(host.Finished(), autoplay.has_value()) << "the bot stops at once rather than waiting 30 s";
    }
}

}  // namespace
