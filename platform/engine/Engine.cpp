/*
 * Owns the running game's state and drives each frame through the stages of kFrameStages. In a
 * stage the observer is told first, then the engine does its own work on the clock, scene or
 * timers, and last the services placed in that stage tick. The global current engine is what turns
 * an id held in a handle back into an object or component, so it is set before the scenes are
 * built and cleared after they are gone.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine(EngineConfig config) : _random(config.seed) {
    // The error is logged but construction goes on, and the new engine takes over as the current
    // one.
    if (gCurrent) Debug::LogError("A second engine was created while one is running");
    gCurrent = this;
    Application::MarkMainThread();
    _templates = std::make_unique<Scene>("Templates", -1, false);
    _scene = std::make_unique<Scene>("Untitled", -1, true);
    _sceneManager = std::make_unique<SceneManager>(*this);
}

// Objects are destroyed while the services and the scene manager still exist, so teardown code can
// reach them. Shutdown does nothing here if it was already called.
Engine::~Engine() {
    Shutdown();
    _sceneManager.reset();
    _services.clear();
    _scene.reset();
    _templates.reset();
    // If a later engine has taken over, it stays current.
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

void Engine::Step(double deltaTime) {
    for (const FrameStageEntry& entry : kFrameStages) RunStage(entry.stage, deltaTime);
}

void Engine::RunStage(FrameStage stage, double deltaTime) {
    if (_stageObserver) _stageObserver(stage);
    switch (stage) {
        case FrameStage::Clocks:
            _clock.Advance(deltaTime);
            // On the main thread, before anything of the frame runs.
            _sceneManager->ActivatePending();
            break;
        case FrameStage::Input: _input.BeginFrame(); break;
        case FrameStage::Start: _scene->RunStart(); break;
        case FrameStage::Update: _scene->RunUpdate(); break;
        case FrameStage::Timers: _scheduler.RunDue(_clock.now(), _clock.frame()); break;
        case FrameStage::AfterUpdate: _scene->RunAfterUpdate(); break;
        case FrameStage::EndOfFrame: _scheduler.RunEndOfFrame(); break;
        case FrameStage::Destruction:
            _scene->DestroyMarked();
            _templates->DestroyMarked();
            break;
        case FrameStage::PointerDispatch:
        case FrameStage::Physics:
        case FrameStage::Tweens:
        case FrameStage::Devices:
        case FrameStage::Render: break;  // services only
    }
    TickServices(stage);
}

void Engine::SetApplicationPaused(bool paused) { _scene->BroadcastPause(paused); }

void Engine::Shutdown() {
    if (_shutDown) return;
    // Set before the broadcast, so a quit handler that calls Shutdown again returns at once.
    _shutDown = true;
    _scene->BroadcastQuit();
    _scene->DestroyAll();
    _templates->DestroyAll();
}

Scene& Engine::ReplaceActiveScene(std::string name, int buildIndex) {
    _scene->DestroyAll();
    // The old Scene is freed by this assignment, so references taken earlier from activeScene()
    // dangle afterwards; use the returned one.
    _scene = std::make_unique<Scene>(std::move(name), buildIndex, true);
    _clock.MarkLevelLoaded();
    return *_scene;
}

void Engine::TickServices(FrameStage stage) {
    const std::vector<Placed>& placed = _stageServices[StageIndex(stage)];
    // Services may be created during a tick; index so the loop survives the vector growing.
    for (std::size_t i = 0; i < placed.size(); ++i) placed[i].service->Tick(stage);
}

void Engine::Place(std::string_view name, EngineService& service) {
    for (const FrameStageEntry& entry : kFrameStages) {
        const auto found = std::find(entry.services.begin(), entry.services.end(), name);
        if (found == entry.services.end()) continue;
        // The position in the stage's list of names fixes the tick order, whatever order the
        // services were created in. With positions 0 and 2 already placed, a service at position 1
        // is inserted between them.
        const Placed placed{static_cast<std::size_t>(found - entry.services.begin()), &service};
        std::vector<Placed>& list = _stageServices[StageIndex(entry.stage)];
        list.insert(std::upper_bound(list.begin(), list.end(), placed,
                                     [](const Placed& a, const Placed& b) { return a.position < b.position; }),
                    placed);
        return;
    }
}

// Null when no engine runs or the table finds nothing for the id. The cast is unchecked, so the
// object table must hold SceneObject pointers alone.
SceneObject* ResolveObject(PoolId id) {
    return gCurrent ? static_cast<SceneObject*>(gCurrent->objectTable().Resolve(id)) : nullptr;
}

Component* ResolveComponent(PoolId id) {
    return gCurrent ? static_cast<Component*>(gCurrent->componentTable().Resolve(id)) : nullptr;
}

ObjectHandle::ObjectHandle(const SceneObject* object) : _id(object ? object->id() : PoolId{}) {}

// An empty handle is logged, not thrown, so the caller still has to cope with null.
SceneObject* ObjectHandle::Checked(CallSite caller) const {
    SceneObject* target = Get();
    if (!target) ReportEmptyHandle("ObjectHandle", caller);
    return target;
}

void ReportEmptyHandle(std::string_view handleType, const CallSite& caller) {
    // The build gives files relative to its own folder; the tree's path reads better.
    std::string_view file = caller.file;
    while (file.starts_with("../")) file.remove_prefix(3);
    Debug::LogError("An empty " + std::string(handleType) + " was reached through in " + caller.function + " (" +
                    std::string(file) + ":" + std::to_string(caller.line) + ")");
}

}  // namespace engine
