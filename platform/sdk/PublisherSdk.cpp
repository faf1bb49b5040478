/*
 * Records level notifications and announces readiness through Tick. Initialize only notes the
 * current frame; a Tick in a later frame sets the ready flag and hands the waiting listeners their
 * call. Reports are accepted at any time, before initialisation too.
 */
#include "platform/sdk/PublisherSdk.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {

PublisherSdk& PublisherSdk::Get() {
    if (Engine* engine = Engine::Current()) {
        return engine->Service<PublisherSdk>();
    }
    Debug::LogError("The publisher SDK needs a running engine");
    // Takes the calls and never becomes ready, as nothing ticks it.
    static PublisherSdk detached;
    return detached;
}

void PublisherSdk::AddReadyListener(std::function<void()> listener) {
    _readyListeners.push_back(std::move(listener));
}

void PublisherSdk::Initialize() {
    if (_initialized) {
        Debug::LogWarning("The publisher SDK is already initialised");
        return;
    }
    // A second call must not reach this point, as it would move the frame that readiness is
    // measured from.
    _initialized = true;
    _initializedInFrame = Time::frameCount();
}

void PublisherSdk::NotifyLevelStarted(std::int64_t level) {
    _reports.push_back({ReportKind::LevelStarted, level});
}

void PublisherSdk::NotifyLevelCompleted(std::int64_t level) {
    _reports.push_back({ReportKind::LevelCompleted, level});
}

void PublisherSdk::NotifyLevelFailed(std::int64_t level) {
    _reports.push_back({ReportKind::LevelFailed, level});
}

void PublisherSdk::Tick(FrameStage) {
    if (!_initialized) {
        return;
    }
    // Initialised in frame 10, a Tick in frame 10 changes nothing; one in frame 11 sets the flag
    // and calls the listeners in the same pass.
    if (!_ready && Time::frameCount() > _initializedInFrame) {
        _ready = true;
    }
    if (!_ready || _readyListeners.empty()) {
        return;
    }
    // A listener may add another: that one waits for the next frame.
    const auto listeners = std::exchange(_readyListeners, {});
    for (const auto& listener : listeners) {
        listener();
    }
}

}  // namespace engine
