#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/EngineService.h"

namespace engine {

// The publisher's analytics and advertising SDK as the game uses it. It sends nothing anywhere: every
// notification is kept in a report list that tests and a debug view read. Initialising finishes on the
// main thread one frame later, in the late step, where the ready listeners are called once each.
class PublisherSdk : public EngineService {
public:
    enum class ReportKind { LevelStarted, LevelCompleted, LevelFailed };
    struct Report {
        ReportKind kind;
        std::int64_t level;
        bool operator==(const Report&) const = default;
    };

    // The running engine's SDK.
    static PublisherSdk& Get();

    // A listener added once the SDK is ready is called in the next late step.
    void AddReadyListener(std::function<void()> listener);
    void Initialize();
    bool isInitialized() const { return _initialized; }
    bool isReady() const { return _ready; }

    void NotifyLevelStarted(std::int64_t level);
    void NotifyLevelCompleted(std::int64_t level);
    void NotifyLevelFailed(std::int64_t level);
    const std::vector<Report>& reports() const { return _reports; }

    void Tick(FrameStage stage) override;

private:
    std::vector<std::function<void()>> _readyListeners;
    std::vector<Report> _reports;
    std::uint64_t _initializedInFrame = 0;
    bool _initialized = false;
    bool _ready = false;
};

}  // namespace engine
