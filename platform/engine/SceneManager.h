#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;

// The build list of scenes (index = build index) and their loading, at once or in the background.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : _engine(engine) {}
    ~SceneManager();

    static SceneManager& Get();

    void SetBuildList(std::vector<std::string> files) { _buildList = std::move(files); }
    const std::vector<std::string>& buildList() const { return _buildList; }

    // Replaces the active scene now. Logs and keeps the old scene when the document cannot be used.
    bool LoadScene(int buildIndex);
    // Reads and parses the document on a worker thread (with one thread, in a frame's slice of its own);
    // the scene replaces the active one at the start of a later frame, on the main thread.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    Scene& GetActiveScene();
    // The scene of the last background load that failed ("" while none has); its error was logged then.
    const std::string& failedLoad() const { return _failedLoad; }

    // Runs with a fixed frame time replay exactly: a background load then activates on the first frame after
    // it was asked for, the main thread waiting for the worker if it must.
    void SetWaitForLoads(bool wait) { _waitForLoads = wait; }

    // Frame loop side.
    void ActivatePending();

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        std::future<nlohmann::json> document;
        int buildIndex;
        std::string file;
    };
    // Throws DocumentError, before the old scene goes, when the document is not a scene.
    bool Activate(const nlohmann::json& document, int buildIndex, const std::string& file);
    const std::string* FileOf(int buildIndex) const;

    Engine& _engine;
    std::vector<std::string> _buildList;
    std::vector<Pending> _pending;
    bool _waitForLoads = false;
    std::string _failedLoad;
};

}  // namespace engine
