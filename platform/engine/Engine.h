#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/engine/HandleTable.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeName.h"

namespace engine {

class SceneManager;

struct EngineConfig {
    // Only the program that runs the engine seeds the shared random generator.
    std::uint64_t seed = 0;
};

// One running game: clocks, input, timers, the active scene and the template store, and the frame loop.
// One engine at a time per process; Engine::Current() is it.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine* Current();

    // Runs one frame of `deltaTime` seconds: the stages of kFrameStages, in order.
    void Step(double deltaTime);
    // Hears each stage as it begins, for tests and profiling; an empty function stops it.
    void ObserveStages(std::function<void(FrameStage)> observer) { _stageObserver = std::move(observer); }
    // The application lost or regained focus (phones: went to the background and back).
    void SetApplicationPaused(bool paused);
    // OnQuit for every component, then every object is destroyed.
    void Shutdown();

    Clock& clock() { return _clock; }
    Input& input() { return _input; }
    Scheduler& scheduler() { return _scheduler; }
    RandomState& random() { return _random; }
    HandleTable& objectTable() { return _objects; }
    HandleTable& componentTable() { return _components; }
    Scene& activeScene() { return *_scene; }
    Scene& templateStore() { return *_templates; }
    SceneManager& sceneManager() { return *_sceneManager; }
    // Replaces the active scene: the old one is torn down first (OnDestroy runs), so controllers of the
    // new scene find no instance left over.
    Scene& ReplaceActiveScene(std::string name, int buildIndex);

    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

private:
    void RunStage(FrameStage stage, double deltaTime);
    void TickServices(FrameStage stage);
    // Puts a new service in the stage that names it, at its place there.
    void Place(std::string_view name, EngineService& service);

    Clock _clock;
    Input _input;
    RandomState _random;
    HandleTable _objects;
    HandleTable _components;
    Scheduler _scheduler;
    std::unique_ptr<Scene> _templates;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<SceneManager> _sceneManager;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> _services;
    struct Placed {
        std::size_t position;  // in its stage's list of names
        EngineService* service;
    };
    std::array<std::vector<Placed>, kFrameStageCount> _stageServices;
    std::function<void(FrameStage)> _stageObserver;
    bool _shutDown = false;
};

template <class T>
T* Engine::FindService() const {
    for (const auto& [type, service] : _services) {
        if (type == typeid(T)) return static_cast<T*>(service.get());
    }
    return nullptr;
}

template <class T>
T& Engine::Service() {
    if (T* existing = FindService<T>()) return *existing;
    auto service = std::make_unique<T>();
    T& ref = *service;
    _services.emplace_back(typeid(T), std::move(service));
    Place(SimpleTypeNameOf<T>(), ref);
    return ref;
}

}  // namespace engine
