/*
 * Checks that the nearest transform is picked by world position, with ties going to the earlier
 * entry and an empty list giving null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "game/diagnostics/Zastel.h"
#include "platform/engine/SceneObject.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class ClosestTransformTest : public testing_support::EngineFixture {
protected:
    // The parent is attached before the position is set, and the position is a world one, so a
    // child ends up at the given place wherever its parent is.
    Transform& At(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        Transform& t = SceneObject::Create(name, parent).transform();
        t.SetPosition(position);
        return t;
    }
};

TEST_F(ClosestTransformTest, FindsTheNearestInWorldSpaceAndTheFirstOfEquals) {
    Transform& origin = At("Origin", {1, 1, 1});
    Transform& east = At("East", {4, 1, 1});
    Transform& north = At("North", {1, 1, 4});
    Transform& near = At("Near", {1, 2, 1});
    // Its local place is far away; its world place is the nearest of all.
    Transform& parent = At("Parent", {50, 0, 0});
    Transform& child = At("Child", {1, 1, 1.5f}, &parent);

    struct Case {
        std::vector<Transform*> transforms;
        Transform* closest;
    };
    // East and North are both 3 away from the origin, so list order decides. Near is 1 away and
    // Child 0.5, though Child's local offset from its parent is about 49.
    const Case cases[] = {
        {{}, nullptr},
        {{&east, &north}, &east},
        {{&north, &east}, &north},
        {{&east, &near, &north}, &near},
        {{&east, &near, &child}, &child},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::Zastel::GetClosestTransform(c.transforms, origin), c.closest)
            << (c.closest ? c.closest->sceneObject().name() : "none");
    }
}

}  // namespace
