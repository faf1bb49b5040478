#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runner/FrameDriver.h"
#include "app/runner/RunnerHost.h"
#include "app/voxelsort/DeviceOutputs.h"
#include "app/voxelsort/StateDump.h"

namespace bot {
class Bot;
}

namespace voxelsort {

// Answers the runner's questions about the running game and lets the bot play before every frame.
class GameHost : public runner::RunnerHost {
public:
    // `outputs` is null for a run that keeps the silent devices.
    GameHost(runner::FrameDriver& driver, std::optional<int> autoplayLevels, std::unique_ptr<DeviceOutputs> outputs);
    ~GameHost() override;

    std::optional<engine::Vector2> SlotScreenPoint(int index) override;
    std::optional<engine::Vector2> UiElementCenter(const std::string& name) override;
    bool UiElementPressable(const std::string& name) override;
    std::optional<bool> SymbolsOn() const override;
    std::string Dump() override;
    std::string Screenshot(const std::string& file) override;
    void BeforeFrame() override;
    bool Finished() const override;
    std::string FailureReason() const override;

private:
    // The bot gives up on a level that does not come (a scene or level that could not be built) after this
    // much game time without a board, so that --autoplay never waits forever.
    static constexpr double kLevelPatience = 30.0;
    void WatchForALevel();

    runner::FrameDriver& _driver;
    std::unique_ptr<DeviceOutputs> _outputs;
    StateDump _dump;
    std::unique_ptr<bot::Bot> _bot;
    int _autoplayLevels = 0;
    double _levelSeenAt = 0;
    std::string _failure;
};

}  // namespace voxelsort
