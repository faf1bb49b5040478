#pragma once

#include <string>
#include <string_view>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"

namespace game_tests {

// A headless engine with every game and platform component registered, for scenes written as documents.
class GameSceneTest : public testing_support::EngineFixture {
protected:
    GameSceneTest();

    // Loads the top-level nodes (a JSON array) into the active scene; a faulty document fails the test.
    void Load(std::string_view objects);
    // The object at a path of names from a top-level object ("Canvas/Hand").
    engine::SceneObject& Object(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        T* component = Object(path).Find<T>();
        if (!component) ADD_FAILURE() << "no such component at " << path;
        return *component;
    }
    // Steps frame by frame until `done` holds, at most `maxFrames`; false when it never did.
    template <class F>
    bool StepUntil(F done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    double Now() const;
};

}  // namespace game_tests
