/*
 * Builds small object trees, copies them with Instantiate and checks that the copy stands on its
 * own. Plain values are copied, references to something inside the template move to its
 * counterpart in the copy, and a reference to an outside object stays as it is. Calls bound to an
 * event follow the same rule.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"

namespace {

using engine::GameObject;
using engine_tests::Holder;

class InstantiateTest : public testing_support::EngineFixture {
protected:
    InstantiateTest() { engine_tests::RegisterTestComponents(); }
};

TEST_F(InstantiateTest, ReferencesInsideTheTemplateFollowTheCopyAndOthersStay) {
    GameObject& outside = GameObject::Create("outside");
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root.transform());
    child.transform().SetLocalPosition({1, 2, 3});
    Holder& rootHolder = root.AddComponent<Holder>();
    Holder& childHolder = child.AddComponent<Holder>();
    rootHolder.count = 7;
    rootHolder.numbers = {1, 2};
    rootHolder.target = outside.handle();
    // Together with the child's target below, these point down to the child, to the holder itself
    // and up to the root, so the copy has to be right in each direction.
    rootHolder.peers = {engine::ComponentHandle<Holder>(&childHolder), engine::ComponentHandle<Holder>(&rootHolder)};
    childHolder.target = root.handle();

    GameObject& copy = engine::Instantiate(root);
    Holder* copyHolder = copy.GetComponent<Holder>();
    Holder* copyChild = copy.transform().Find("child")->gameObject().GetComponent<Holder>();
    ASSERT_TRUE(copyHolder && copyChild);
    EXPECT_NE(copyHolder, &rootHolder);
    EXPECT_EQ(copyHolder->count, 7);
    EXPECT_EQ(copyHolder->numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(copyHolder->target.Get(), &outside) << "a reference out of the template stays";
    EXPECT_EQ(copyHolder->peers.at(0).Get(), copyChild) << "references into the template follow the copy";
    EXPECT_EQ(copyHolder->peers.at(1).Get(), copyHolder);
    EXPECT_EQ(copyChild->target.Get(), &copy);
    EXPECT_EQ(copy.transform().Find("child")->localPosition(), (engine::Vector3{1, 2, 3}));
}

TEST_F(InstantiateTest, PersistentCallsAreRetargetedToTheCopy) {
    GameObject& root = GameObject::Create("root");
    Holder& holder = root.AddComponent<Holder>();
    engine::PersistentCall call;
    // The call keeps the id of its target. The copy needs the id of its own Holder here, or its
    // event would poke the original.
    call.target = holder.id();
    call.componentType = "Holder";
    call.method = "Poke";
    // The cast is valid only for a Holder, so the target and the type name above have to agree
    // with it.
    call.invoke = [](engine::Component& c, const engine::PersistentArgument&) { static_cast<Holder&>(c).Poke(); };
    holder.onPoke.persistentCalls.push_back(call);

    GameObject& copy = engine::Instantiate(root);
    Holder* copyHolder = copy.GetComponent<Holder>();
    copyHolder->onPoke.Invoke();
    EXPECT_EQ(copyHolder->pokes, 1);
    EXPECT_EQ(holder.pokes, 0);
}

}  // namespace
