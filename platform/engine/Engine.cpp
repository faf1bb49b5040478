#include "platform/engine/Engine.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine(EngineConfig config) : _random(config.seed) {
    if (gCurrent) Debug::LogError("A second engine was created while one is running");
    gCurrent = this;
    Application::MarkMainThread();
    _templates = std::make_unique<Scene>("Templates", -1, false);
    _scene = std::make_unique<Scene>("Untitled", -1, true);
    _sceneManager = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    Shutdown();
    _sceneManager.reset();
    _services.clear();
    _scene.reset();
    _templates.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

void Engine::Step(double deltaTime) {
    // 1. Clocks first: everything below reads this frame's time.
    _clock.Advance(deltaTime);
    // A scene whose background load has finished replaces the active one here, on the main thread,
    // before anything of the frame runs.
    _sceneManager->ActivatePending();
    // 2. Raw events become this frame's touches and keys.
    _input.BeginFrame();
    // 3. UI gets the pointer first; a press it does not take is ray-picked onto colliders.
    TickServices(FrameStage::PointerDispatch);
    // 4. Components created since the last frame start before their first Update.
    _scene->RunStart();
    // 5. Every started component's per-frame step, in creation order.
    _scene->RunUpdate();
    // Bodies move with their velocity after the game has set it.
    TickServices(FrameStage::Physics);
    // 6. Delayed calls and routine waits that are due; none registered in this frame.
    _scheduler.RunDue(_clock.now(), _clock.frame());
    // 7. Tweens advance after timers, so a tween started by a timer waits for the next frame.
    TickServices(FrameStage::Tweens);
    // 8. Late steps see the final positions of the frame; the camera brain blends here.
    _scene->RunLateUpdate();
    TickServices(FrameStage::LateUpdate);
    // 9. Draw what the frame settled on.
    TickServices(FrameStage::Render);
    // 10. Routines waiting for the end of the frame see the rendered state.
    _scheduler.RunEndOfFrame();
    // 11. Objects destroyed during the frame go last, so every step above saw them intact.
    _scene->DestroyMarked();
    _templates->DestroyMarked();
}

void Engine::SetApplicationPaused(bool paused) { _scene->BroadcastApplicationPause(paused); }

void Engine::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    _scene->BroadcastApplicationQuit();
    _scene->DestroyAll();
    _templates->DestroyAll();
}

Scene& Engine::ReplaceActiveScene(std::string name, int buildIndex) {
    _scene->DestroyAll();
    _scene = std::make_unique<Scene>(std::move(name), buildIndex, true);
    _clock.MarkLevelLoaded();
    return *_scene;
}

void Engine::TickServices(FrameStage stage) {
    // Services may be created during a tick; index so the loop survives the vector growing.
    for (std::size_t i = 0; i < _services.size(); ++i) _services[i].second->Tick(stage);
}

GameObject* ResolveObject(HandleId id) {
    return gCurrent ? static_cast<GameObject*>(gCurrent->objectTable().Resolve(id)) : nullptr;
}

Component* ResolveComponent(HandleId id) {
    return gCurrent ? static_cast<Component*>(gCurrent->componentTable().Resolve(id)) : nullptr;
}

ObjectHandle::ObjectHandle(const GameObject* object) : _id(object ? object->id() : HandleId{}) {}

}  // namespace engine
