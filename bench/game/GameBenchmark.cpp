#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/bot/Bot.h"
#include "game/core/GameController.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelOrder.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Clone.h"
#include "tools/levels/GameSession.h"
#include "tools/levels/LevelFacts.h"

namespace {

// The last level: eight slots and the castle tower, the largest model (2,441 voxels).
constexpr int kBusiestLevel = 19;

std::unique_ptr<levels::GameSession> OpenGame() {
    auto session = std::make_unique<levels::GameSession>(levels::GameSession::Options{
        engine::Application::dataPath(), std::filesystem::temp_directory_path() / "voxelsort-bench-game", 7});
    if (!session->LoadMainScene()) return nullptr;
    game::LevelController::Instance()->setCurrentLevelManual = kBusiestLevel + 1;
    return session;
}

game::SlotController* Board() {
    engine::SceneObject* level = game::LevelController::Instance()->CurrentLevelObject();
    return level ? level->FindInChildren<game::SlotController>() : nullptr;
}

// One frame of the busiest level in play: the bot, at no pause between taps, keeps runs of blocks
// hopping between slots, blocks dropping in and slots bursting. A level that ends is restarted outside
// the timing, so only frames of play count.
void BM_LevelFrame(benchmark::State& state) {
    auto session = OpenGame();
    if (!session) {
        state.SkipWithError("the main scene does not load");
        return;
    }
    bot::Bot player(bot::Bot::Pace{0, 0, 0});
    session->Step(2);
    int levelsEnded = 0;
    for (auto _ : state) {
        player.BeforeFrame();
        session->Step();
        if (game::SlotController* board = Board(); !board || board->IsFinished()) {
            state.PauseTiming();
            ++levelsEnded;
            game::GameController::Instance()->RestartLevel();
            session->Step(2);
            state.ResumeTiming();
        }
    }
    state.counters["slots"] = static_cast<double>(Board() ? Board()->Slots().size() : 0);
    state.counters["levels_ended"] = levelsEnded;
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// Building a level: the copy of its template and the import of its 2,441-voxel model into objects.
void BM_LevelLoad(benchmark::State& state) {
    auto session = OpenGame();
    if (!session) {
        state.SkipWithError("the main scene does not load");
        return;
    }
    const auto order = engine::Assets::LoadData<game::LevelOrder>("levels/LevelOrder.json");
    const game::LevelData& level = *order->levelOrder.at(kBusiestLevel);
    const game::LevelObject* levelObject = level.levelObject.Get();
    if (levelObject == nullptr) {
        state.SkipWithError("the busiest level has no template");
        return;
    }
    const engine::SceneObject& levelTemplate = levelObject->sceneObject();
    for (auto _ : state) {
        engine::SceneObject& copy = engine::Clone(levelTemplate);
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        engine::Destroy(copy);
        session->Step();
        state.ResumeTiming();
    }
    state.counters["voxels"] = levels::ReadLevelFacts(level).voxels;
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

}  // namespace
