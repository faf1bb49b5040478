#include "platform/engine/SceneManager.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DocumentError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneDocument.h"
#include "platform/engine/Threads.h"

namespace engine {

SceneManager::~SceneManager() {
    // Waits for reads still running on other threads, so that none outlasts the manager.
    for (auto& p : _pending) {
        if (p.document.valid()) p.document.wait();
    }
}

SceneManager& SceneManager::Get() { return Engine::Current()->sceneManager(); }

Scene& SceneManager::GetActiveScene() { return _engine.activeScene(); }

const std::string* SceneManager::FileOf(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    return &_buildList[static_cast<std::size_t>(buildIndex)];
}

bool SceneManager::Activate(const nlohmann::json& document, int buildIndex, const std::string& file) {
    // Check the document's shape before the old scene goes, so a bad file leaves the game as it was.
    SceneDocument::CheckShape(document, file);
    const std::string name = document.value("name", file);
    Scene& scene = _engine.ReplaceActiveScene(name, buildIndex);
    return SceneDocument::LoadInto(scene, document, file);
}

bool SceneManager::LoadScene(int buildIndex) {
    const std::string* file = FileOf(buildIndex);
    if (!file) return false;
    try {
        return Activate(Assets::ReadDocument(*file), buildIndex, *file);
    } catch (const DocumentError& e) {
        Debug::LogError(e.what());
        return false;
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    const std::string* file = FileOf(buildIndex);
    if (!file) {
        // Still finishes on a later frame with its completion raised, so a waiting loader moves on.
        std::promise<nlohmann::json> nothing;
        nothing.set_value(nullptr);
        _pending.push_back({operation, nothing.get_future(), buildIndex, {}});
        return operation;
    }
    const std::string path = *file;
    // With one thread the read waits for a frame's slice of its own (see ActivatePending).
    constexpr std::launch kRead = kHasThreads ? std::launch::async : std::launch::deferred;
    auto document = std::async(kRead, [path, operation] {
        nlohmann::json doc = Assets::ReadDocument(path);
        operation->SetProgress(0.9f);
        return doc;
    });
    _pending.push_back({operation, std::move(document), buildIndex, path});
    return operation;
}

void SceneManager::ActivatePending() {
    for (std::size_t i = 0; i < _pending.size();) {
        Pending& p = _pending[i];
        if (p.document.wait_for(std::chrono::seconds(0)) == std::future_status::deferred) {
            // One thread: this frame reads and parses the document, a later frame builds the scene, so the
            // loading bar shows the read before the build and no frame does both.
            p.document.wait();
            if (!_waitForLoads) {
                ++i;
                continue;
            }
        }
        if (_waitForLoads) p.document.wait();
        if (p.document.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        Pending done = std::move(p);
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        bool ok = false;
        try {
            nlohmann::json document = done.document.get();
            ok = !done.file.empty() && Activate(document, done.buildIndex, done.file);
        } catch (const DocumentError& e) {
            Debug::LogError(e.what());
        }
        if (!ok) _failedLoad = done.file.empty() ? "build index " + std::to_string(done.buildIndex) : done.file;
        done.operation->Finish(!ok);
        done.operation->completed.Raise();
    }
}

}  // namespace engine
