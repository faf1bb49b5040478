#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace levels {

// A headless game for tools, tests and benchmarks: an engine with every component registered, the shipped
// assets, a save folder of its own and the game's build list of scenes.
class GameSession {
public:
    static constexpr int kMainScene = 1;
    static constexpr double kFrame = 1.0 / 60.0;

    struct Options {
        std::filesystem::path dataDir;  // the shipped assets
        std::filesystem::path saveDir;  // where the save file goes; emptied first
        std::uint64_t seed = 1;
        double frameTime = kFrame;  // game time of one Step
    };

    explicit GameSession(const Options& options);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // Every component of the game and of the platform layer, as the game's program registers them.
    static void RegisterComponents();
    // The scenes by build index: the loading scene, then the main scene.
    static std::vector<std::string> BuildList();

    // False (with the reason logged) when the main scene cannot be built.
    bool LoadMainScene();
    void Step(int frames = 1);
    double gameTime() const;
    engine::Engine& engine() { return *_engine; }

private:
    std::unique_ptr<engine::Engine> _engine;
    double _frameTime = kFrame;
};

}  // namespace levels
