#pragma once

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "tools/levels/GameSession.h"

namespace scenes_tests {

// The game's two scenes as the program opens them, with a fresh save.
class MainSceneFixture : public testing_support::EngineFixture {
protected:
    MainSceneFixture() {
        levels::GameSession::RegisterComponents();
        engine::SceneManager::Get().SetBuildList(levels::GameSession::BuildList());
    }

    void OpenMain() {
        ASSERT_TRUE(engine::SceneManager::Get().LoadScene(levels::GameSession::kMainScene));
        Step(3);
    }

    engine::SceneObject* Find(const std::string& path) const {
        const std::size_t slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (engine::SceneObject* object : engine->activeScene().rootObjects()) {
            if (object->name() != root) continue;
            if (slash == std::string::npos) return object;
            engine::Transform* found = object->transform().Find(path.substr(slash + 1));
            return found ? &found->sceneObject() : nullptr;
        }
        return nullptr;
    }

    template <class T>
    T* Get(const std::string& path) const {
        engine::SceneObject* object = Find(path);
        return object ? object->Find<T>() : nullptr;
    }

    void Click(const std::string& path) {
        engine::Button* button = Get<engine::Button>(path);
        ASSERT_TRUE(button) << path;
        button->onClick.Raise();
        Step();
    }

    // Error lines, without the one the scene is known to write: the publisher's ready call starts a game
    // that autoStart has already started.
    std::vector<std::string> Errors() const { return UnexpectedErrors({"Game is already started."}); }
};

}  // namespace scenes_tests
