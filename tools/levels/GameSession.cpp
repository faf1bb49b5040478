/*
 * Sets up the game's engine so that a tool can load the main scene and advance it frame by frame
 * with a fixed frame time.
 */
#include "tools/levels/GameSession.h"

#include "game/GameComponents.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace levels {

void GameSession::RegisterComponents() {
    game::RegisterGameComponents();
}

std::vector<std::string> GameSession::BuildList() {
    return {"scenes/Loading.scene.json", "scenes/Main.scene.json"};
}

GameSession::GameSession(const Options& options) : _frameTime(options.frameTime) {
    RegisterComponents();
    engine::Application::SetDataPath(options.dataDir);
    std::error_code ignored;
    // Deletes everything in saveDir so that earlier saves cannot influence the run; the folder
    // must hold nothing worth keeping.
    std::filesystem::remove_all(options.saveDir, ignored);
    std::filesystem::create_directories(options.saveDir, ignored);
    engine::Application::SetPersistentDataPath(options.saveDir);
    _engine = std::make_unique<engine::Engine>(engine::EngineConfig{options.seed});
    engine::SceneManager::Get().SetBuildList(BuildList());
}

GameSession::~GameSession() = default;

bool GameSession::LoadMainScene() {
    return engine::SceneManager::Get().LoadScene(kMainScene);
}

void GameSession::Step(int frames) {
    // Each call advances by `frames` times the frame time; zero or less does nothing.
    for (int i = 0; i < frames; ++i) _engine->Step(_frameTime);
}

double GameSession::gameTime() const {
    return _engine->clock().now();
}

}  // namespace levels
