/*
 * Checks how an event calls its listeners, both lambdas held by token and component methods held
 * by an object and method pair. Lists edited in the middle of a raise show which listeners that
 * raise still reaches. The second test needs a frame step, because a destroyed owner goes only at
 * the end of the frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "TestComponents.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"

namespace {

using engine_tests::Holder;

class Listener : public engine::Component {
public:
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
};

class EventTest : public testing_support::EngineFixture {};

TEST_F(EventTest, ListenersRunInOrderAndChangesDuringARaiseWaitForTheNext) {
    engine::Event<int> event;
    std::vector<std::string> order;
    // Declared before the first listener, which captures it by reference; the real token is
    // assigned before Raise, so the removal inside the lambda names the second listener.
    engine::ListenerToken second = 0;
    event.AddListener([&](int) {
        order.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&](int) { order.push_back("added"); });
    });
    second = event.AddListener([&](int) { order.push_back("second"); });
    event.Raise(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    event.RemoveAllListeners();
    event.Raise(2);
    EXPECT_TRUE(order.empty());
}

TEST_F(EventTest, OwnerListenersAreRemovedByPairAndDroppedWithTheirOwner) {
    engine::Event<int> event;
    Listener& a = engine::SceneObject::Create("a").AddComponent<Listener>();
    Listener& b = engine::SceneObject::Create("b").AddComponent<Listener>();
    event.AddListener(&a, &Listener::OnValue);
    event.AddListener(&b, &Listener::OnValue);
    event.Raise(1);
    event.RemoveListener(&a, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(a.got, (std::vector<int>{1}));
    EXPECT_EQ(b.got, (std::vector<int>{1, 2}));
    engine::Destroy(b.sceneObject());
    Step();
    // The pair removal took out a, and the destruction of b's object took out the other, hence
    // zero.
    EXPECT_EQ(event.listenerCount(), 0u);
    event.Raise(3);  // must not touch the destroyed listener
}

}  // namespace
