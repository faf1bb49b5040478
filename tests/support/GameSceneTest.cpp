/*
 * Loads scenes written as JSON and finds their objects by path. Components are registered in the
 * constructor, ahead of any Load, so that documents can name them.
 */
#include "GameSceneTest.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "game/GameComponents.h"
#include "platform/engine/SceneDocument.h"
#include "platform/engine/Transform.h"

namespace game_tests {

GameSceneTest::GameSceneTest() {
    game::RegisterGameComponents();
}

void GameSceneTest::Load(std::string_view objects) {
    nlohmann::json document = {{"name", "test"}, {"objects", nlohmann::json::parse(objects)}};
    ASSERT_TRUE(engine::SceneDocument::LoadInto(engine->activeScene(), document, "inline"))
        << (logs().empty() ? std::string() : logs().back().message);
}

engine::SceneObject& GameSceneTest::Object(std::string_view path) const {
    // For "Canvas/Hand" the root is Canvas and Find gets Hand; without a slash the whole path is
    // the root.
    const std::string_view root = path.substr(0, path.find('/'));
    for (engine::SceneObject* object : engine->activeScene().rootObjects()) {
        if (object->name() != root) continue;
        if (root.size() == path.size()) return *object;
        // When the child is absent the loop goes on, as another root may share the name.
        if (engine::Transform* child = object->transform().Find(path.substr(root.size() + 1))) {
            return child->sceneObject();
        }
    }
    ADD_FAILURE() << "no object at " << path;
    // There is no object to return a reference to, so the run ends here.
    std::abort();
}

double GameSceneTest::Now() const {
    return engine->clock().now();
}

}  // namespace game_tests
