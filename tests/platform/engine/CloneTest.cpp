/*
 * Checks what Clone does with references when it copies an object and its children. One test
 * covers object and component handles, the other covers the calls stored in an event. The rule in
 * both is that a reference to something inside the cloned tree must point at its counterpart in
 * the copy, while one that leads out of the tree keeps its target.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestComponents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Clone.h"

namespace {

using engine::SceneObject;
using engine_tests::Holder;

class CloneTest : public testing_support::EngineFixture {
protected:
    // Runs before each test, so Holder is registered by the time anything is cloned.
    CloneTest() { engine_tests::RegisterTestComponents(); }
};

TEST_F(CloneTest, ReferencesInsideTheTemplateFollowTheCopyAndOthersStay) {
    SceneObject& outside = SceneObject::Create("outside");
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child", &root.transform());
    child.transform().SetLocalPosition({1, 2, 3});
    Holder& rootHolder = root.AddComponent<Holder>();
    Holder& childHolder = child.AddComponent<Holder>();
    rootHolder.count = 7;
    rootHolder.numbers = {1, 2};
    rootHolder.target = outside.handle();
    // Covers a component on a child and the holder itself, so both a downward reference and a
    // self-reference have to be remapped.
    rootHolder.peers = {engine::ComponentHandle<Holder>(&childHolder), engine::ComponentHandle<Holder>(&rootHolder)};
    childHolder.target = root.handle();

    SceneObject& copy = engine::Clone(root);
    Holder* copyHolder = copy.Find<Holder>();
    Holder* copyChild = copy.transform().Find("child")->sceneObject().Find<Holder>();
    ASSERT_TRUE(copyHolder && copyChild);
    // Rules out a copy that merely hands back the template's own component, which would pass the
    // value checks below.
    EXPECT_NE(copyHolder, &rootHolder);
    EXPECT_EQ(copyHolder->count, 7);
    EXPECT_EQ(copyHolder->numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(copyHolder->target.Get(), &outside) << "a reference out of the template stays";
    EXPECT_EQ(copyHolder->peers.at(0).Get(), copyChild) << "references into the template follow the copy";
    EXPECT_EQ(copyHolder->peers.at(1).Get(), copyHolder);
    EXPECT_EQ(copyChild->target.Get(), &copy);
    EXPECT_EQ(copy.transform().Find("child")->localPosition(), (engine::Vector3{1, 2, 3}));
}

TEST_F(CloneTest, PersistentCallsAreRetargetedToTheCopy) {
    SceneObject& root = SceneObject::Create("root");
    Holder& holder = root.AddComponent<Holder>();
    engine::PersistentCall call;
    // The call stores its target as an id and not as a handle, so Clone has to rewrite this field
    // as well.
    call.target = holder.id();
    call.componentType = "Holder";
    call.method = "Poke";
    // The cast is unchecked, so the target must be a Holder.
    call.raise = [](engine::Component& c, const engine::PersistentArgument&) { static_cast<Holder&>(c).Poke(); };
    holder.onPoke.persistentCalls.push_back(call);

    SceneObject& copy = engine::Clone(root);
    Holder* copyHolder = copy.Find<Holder>();
    copyHolder->onPoke.Raise();
    // Had the copied call kept the old id, the template would have been poked instead and the two
    // counts would be swapped.
    EXPECT_EQ(copyHolder->pokes, 1);
    EXPECT_EQ(holder.pokes, 0);
}

}  // namespace
