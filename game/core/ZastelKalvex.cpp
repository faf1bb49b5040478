/*
 * Links the game controller's level events to the publisher SDK. Creation registers a ready
 * listener and then initialises the SDK; when the ready call comes, the bridge asks the controller
 * to start the game. OnStart subscribes the three send methods to the controller's events, and
 * each of them reads the level afresh, notifies the SDK and logs the same number.
 */
#include "game/core/ZastelKalvex.h"

#include <cstdint>
#include <string>

#include "game/core/GameController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Handles.h"
#include "platform/sdk/PublisherSdk.h"

namespace game {
namespace {

// The level being played, one-based as the publisher counts it.
std::int64_t ReportedLevel() {
    const GameController* game = GameController::Instance();
    // The stored level counts from zero, so 4 is reported as 5; without a controller the result is
    // 0.
    return game ? std::int64_t{game->GetGameData().level} + 1 : 0;
}

}  // namespace

void ZastelKalvex::OnCreate() {
    engine::PublisherSdk& sdk = engine::PublisherSdk::Get();
    // The SDK may call back after this component is gone.
    sdk.AddReadyListener([self = engine::ComponentHandle<ZastelKalvex>(this)] {
        if (ZastelKalvex* bridge = self.Get()) {
            bridge->OnBrellowKalvexReady();
        }
    });
    // Comes after the listener is added, so a ready call made during initialisation still finds
    // it.
    sdk.Initialize();
}

void ZastelKalvex::OnStart() {
    GameController* game = GameController::Instance();
    if (game == nullptr) {
        engine::Debug::LogError("ZastelKalvex found no GameController to report");
        return;
    }
    game->onComplete.AddListener(this, &ZastelKalvex::SendLevelComplete);
    game->onStart.AddListener(this, &ZastelKalvex::SendLevelStart);
    game->onFail.AddListener(this, &ZastelKalvex::SendLevelFail);
}

void ZastelKalvex::OnBrellowKalvexReady() {
    // If no controller exists when the ready call comes, nothing is started and nothing here tries
    // again.
    if (GameController* game = GameController::Instance()) {
        game->StartGame();
    }
}

void ZastelKalvex::SendLevelComplete() {
    const std::int64_t level = ReportedLevel();
    engine::PublisherSdk::Get().NotifyLevelCompleted(level);
    engine::Debug::Log("Sent level complete event. Level " + std::to_string(level));
}

void ZastelKalvex::SendLevelStart() {
    const std::int64_t level = ReportedLevel();
    engine::PublisherSdk::Get().NotifyLevelStarted(level);
    engine::Debug::Log("Sent level start event. Level " + std::to_string(level));
}

void ZastelKalvex::SendLevelFail() {
    const std::int64_t level = ReportedLevel();
    engine::PublisherSdk::Get().NotifyLevelFailed(level);
    engine::Debug::Log("Sent level fail event. Level " + std::to_string(level));
}

}  // namespace game
