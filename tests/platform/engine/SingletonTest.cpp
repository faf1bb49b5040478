/*
 * Checks how a singleton component claims its slot and how the three ways of asking for it differ.
 * Instance returns null quietly when there is none, Request returns null and logs an error, and
 * ForceRequest creates one. A second instance loses its whole object at the end of the frame, and
 * a destroyed instance leaves the slot reading empty.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestComponents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneDocument.h"

namespace {

using engine::SceneObject;
using engine_tests::Counter;

class SingletonTest : public testing_support::EngineFixture {};

TEST_F(SingletonTest, FirstCreatedKeepsTheSlotAndTheDuplicateRemovesItsObject) {
    Counter& first = SceneObject::Create("first").AddComponent<Counter>();
    SceneObject& second = SceneObject::Create("second");
    Counter& duplicate = second.AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), &first);
    EXPECT_EQ(duplicate.createWork, 1) << "the duplicate's own creation work still runs once";
    // Taken while the duplicate's object still exists, because the second reference cannot be used
    // after the Step.
    const engine::ObjectHandle secondHandle = second.handle();
    Step();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(Counter::Request(), &first);
}

TEST_F(SingletonTest, InstanceFoundBeforeOnCreateIsKeptByOnCreate) {
    engine_tests::RegisterTestComponents();
    // The peeker wakes first and reads Instance() before the counter's own creation step.
    const auto doc = nlohmann::json::parse(R"({"name": "s", "objects": [
        {"name": "peeker", "components": [{"type": "Peeker"}]},
        {"name": "counter", "components": [{"type": "Counter"}]}]})");
    ASSERT_TRUE(engine::SceneDocument::LoadInto(engine->activeScene(), doc, "inline"));
    auto* peeker = engine->activeScene().FindComponentOfType<engine_tests::Peeker>();
    Counter* counter = engine->activeScene().FindComponentOfType<Counter>();
    ASSERT_TRUE(peeker && counter);
    // The peeker's OnCreate ran before the counter's, so Instance found a counter that had not yet
    // claimed the slot itself.
    EXPECT_EQ(peeker->seen, counter);
    Step();
    EXPECT_EQ(Counter::Instance(), counter);
    // Had the counter's OnCreate taken the slot as held by someone else, it would have removed its
    // own object as a duplicate.
    EXPECT_TRUE(counter->sceneObject().handle()) << "its creation step destroyed nothing";
}

TEST_F(SingletonTest, RequestReportsAMissingClassAndNeverSearches) {
    EXPECT_EQ(Counter::Request(), nullptr);
    EXPECT_EQ(CountLog("There is no instance of Counter in the scene", engine::LogType::Error), 1);
    SceneObject::Create("late").SetEnabled(true);
    EXPECT_EQ(Counter::Instance(), nullptr) << "a scene without one yields nothing, silently";
    // Still one, from the Request at the top: the Instance call added no line.
    EXPECT_EQ(CountLog("There is no instance", engine::LogType::Error), 1);
}

TEST_F(SingletonTest, ForceRequestCreatesOnlyWhenEmpty) {
    Counter* made = Counter::ForceRequest();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Counter::ForceRequest(), made);
    // Two calls left a single Counter in the scene, so the second one returned the first's result.
    EXPECT_EQ(engine->activeScene().FindComponentsOfType<Counter>().size(), 1u);
}

TEST_F(SingletonTest, ADestroyedInstanceReadsAsEmpty) {
    Counter& counter = SceneObject::Create("c").AddComponent<Counter>();
    engine::Destroy(counter.sceneObject());
    Step();
    EXPECT_EQ(Counter::Instance(), nullptr);
    EXPECT_EQ(Counter::Request(), nullptr);
    // Only Request logs; the Instance call just before it adds nothing to the count.
    EXPECT_EQ(CountLog("There is no instance of Counter in the scene", engine::LogType::Error), 1);
}

}  // namespace
