/*
 * Follows components through creation, start, update, after-update and destruction by having them
 * write to one shared trace. Creation is noted at once when a component is added to an active
 * object, while the other steps need a frame from Step. Destroy only marks an object, which keeps
 * running until the frame ends and whose handles read empty afterwards. The later tests cover
 * awkward cases: children moved out of a doomed tree, destruction from inside OnDestroy, a failed
 * document build and a replaced engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TestComponents.h"
#include "platform/engine/DocumentError.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneDocument.h"

namespace {

using engine::Component;
using engine::SceneObject;

// Components are made by the engine and have no link to the fixture, so the trace is reached
// through this global. It is set only while a LifecycleTest exists, and the components here write
// through it without a null check.
std::vector<std::string>* gTrace = nullptr;

// Records every lifecycle step it receives as "<object>.<Step>".
class Recorder : public Component {
public:
    void OnCreate() override { Note("OnCreate"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override { Note("Update"); }
    void OnAfterUpdate() override { Note("OnAfterUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { gTrace->push_back(sceneObject().name() + "." + step); }
};

// Creates and destroys objects from inside its Update to show what the frame does with them.
class Spawner : public Component {
public:
    engine::ObjectHandle victim;
    void OnUpdate() override {
        // Acts in its first Update only; otherwise each further frame would create another "late"
        // object.
        if (_done) return;
        _done = true;
        SceneObject::Create("late").AddComponent<Recorder>();
        engine::Destroy(victim);
        gTrace->push_back("spawned");
    }

private:
    bool _done = false;
};

class LifecycleTest : public testing_support::EngineFixture {
protected:
    LifecycleTest() { gTrace = &trace; }
    ~LifecycleTest() override {
        // The trace belongs to the derived class and so dies before the base fixture's members;
        // leaving the engine to the base destructor would let OnDestroy write to a dead vector.
        engine.reset();  // teardown runs OnDestroy, which still records
        gTrace = nullptr;
    }
    std::vector<std::string> trace;
};

TEST_F(LifecycleTest, StepsRunInFrameOrderAcrossATree) {
    SceneObject& root = SceneObject::Create("root");
    root.AddComponent<Recorder>();
    SceneObject& child = SceneObject::Create("child", &root.transform());
    child.AddComponent<Recorder>();
    // No frame has run yet, so both entries come from inside AddComponent.
    EXPECT_EQ(trace, (std::vector<std::string>{"root.OnCreate", "child.OnCreate"}));

    trace.clear();
    Step();
    // Each step passes over the whole tree before the next one begins, with the parent ahead of
    // its child.
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update",
                                               "root.OnAfterUpdate", "child.OnAfterUpdate"}));

    trace.clear();
    engine::Destroy(root);
    EXPECT_TRUE(trace.empty()) << "destruction waits for the end of the frame";
    Step();
    // Start is absent because it already ran in the first frame. The doomed tree still gets a full
    // frame of updates, and then the parent's OnDestroy comes before the child's.
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Update", "child.Update", "root.OnAfterUpdate", "child.OnAfterUpdate",
                                               "root.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrameAndDestroyedOnesLastTheFrame) {
    SceneObject& victim = SceneObject::Create("victim");
    victim.AddComponent<Recorder>();
    SceneObject::Create("spawner").AddComponent<Spawner>().victim = victim.handle();
    // Copied before the frame, since the victim reference is dangling once Step returns.
    const engine::ObjectHandle victimHandle = victim.handle();
    Step();
    // The late object gets OnCreate at once but no Start, Update or OnAfterUpdate in this frame.
    // The victim, destroyed during the same Update, still receives OnAfterUpdate before its
    // OnDestroy.
    EXPECT_EQ(trace, (std::vector<std::string>{"victim.OnCreate", "victim.Start", "victim.Update", "late.OnCreate", "spawned",
                                               "victim.OnAfterUpdate", "victim.OnDestroy"}));
    EXPECT_FALSE(victimHandle) << "the handle reads empty after the end-of-frame destruction";

    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"late.Start", "late.Update", "late.OnAfterUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    SceneObject& holder = SceneObject::Create("holder");
    holder.SetEnabled(false);
    // The sleeper is itself enabled; it is inactive only through its disabled parent, so enabling
    // the holder is enough to wake it.
    SceneObject& sleeper = SceneObject::Create("sleeper", &holder.transform());
    sleeper.AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(trace.empty());
    holder.SetEnabled(true);
    // OnCreate runs inside SetEnabled, before any further frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"sleeper.OnCreate"}));
    Step();
    // The trace was not cleared, so entry 0 is still the OnCreate and Start follows at index 1.
    EXPECT_EQ(trace.at(1), "sleeper.Start");
}

TEST_F(LifecycleTest, HandlesOfComponentsAndObjectsEmptyAfterDestruction) {
    SceneObject& o = SceneObject::Create("o");
    engine::ComponentHandle<Recorder> recorder(&o.AddComponent<Recorder>());
    engine::ObjectHandle object = o.handle();
    engine::Destroy(o);
    EXPECT_TRUE(recorder && object) << "still there until the frame ends";
    Step();
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(object);
    EXPECT_EQ(recorder.Get(), nullptr);
}

// The log line is expected to name the function that called Checked, so both reaches sit in a
// function whose name the test can look for. With an empty handle Checked yields null and the
// rename is skipped.
void ReachThrough(const engine::ComponentHandle<Recorder>& recorder, const engine::ObjectHandle& object) {
    if (Recorder* r = recorder.Checked()) r->sceneObject().SetName("reached");
    if (SceneObject* o = object.Checked()) o->SetName("reached");
}

TEST_F(LifecycleTest, ReachingThroughAnEmptyHandleLogsItsTypeAndTheCallerAndDoesNothing) {
    SceneObject& o = SceneObject::Create("o");
    engine::ComponentHandle<Recorder> recorder(&o.AddComponent<Recorder>());
    engine::ObjectHandle object = o.handle();
    ReachThrough(recorder, object);
    EXPECT_TRUE(logs().empty()) << "a handle with its target is no fault";
    engine::Destroy(o);
    Step();
    // Drops whatever the destruction frame may have logged, so the count below covers the two
    // reaches alone.
    ClearLog();
    ReachThrough(recorder, object);
    ASSERT_EQ(logs().size(), 2u) << "one line a reach";
    // The pairs follow the order of the calls in ReachThrough: component handle first, object
    // handle second.
    const std::pair<std::size_t, const char*> lines[] = {{0, "ComponentHandle<Recorder>"}, {1, "ObjectHandle"}};
    for (const auto& [line, type] : lines) {
        const engine::LogEntry& entry = logs()[line];
        EXPECT_EQ(entry.type, engine::LogType::Error);
        EXPECT_NE(entry.message.find(std::string("An empty ") + type + " was reached through in ReachThrough"),
                  std::string::npos)
            << entry.message;
        EXPECT_NE(entry.message.find("tests/platform/engine/LifecycleTest.cpp:"), std::string::npos) << entry.message;
    }
}

// A block bursting in the frame its level is destroyed takes its particle effect out of the doomed tree.
TEST_F(LifecycleTest, AChildTakenOutOfADestroyedTreeIsDestroyedWithIt) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child", &root.transform());
    child.AddComponent<Recorder>();
    const engine::ObjectHandle handle = child.handle();
    Step();
    trace.clear();
    engine::Destroy(root);
    // Root is already marked for destruction when the child leaves it. Being a root object of its
    // own by the end of the frame does not save the child.
    child.transform().SetParent(nullptr, true);
    Step();
    EXPECT_EQ(trace.back(), "child.OnDestroy");
    EXPECT_FALSE(handle);
    EXPECT_TRUE(engine->activeScene().rootObjects().empty());
}

// Destroys another object from its own OnDestroy.
class Chain : public Component {
public:
    engine::ObjectHandle next;
    void OnDestroy() override {
        gTrace->push_back(sceneObject().name() + ".OnDestroy");
        // The last link has no next, so its empty handle has to be tested before it is
        // dereferenced.
        if (next) engine::Destroy(*next.Get());
    }
};

TEST_F(LifecycleTest, AnObjectDestroyedFromOnDestroyGoesInTheSameFrame) {
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    first.AddComponent<Chain>().next = second.handle();
    second.AddComponent<Chain>();
    Step();
    engine::Destroy(first);
    Step();
    // Both entries come from the single Step after Destroy(first), so destruction goes on to
    // objects queued while it is running.
    EXPECT_EQ(trace, (std::vector<std::string>{"first.OnDestroy", "second.OnDestroy"}));
    EXPECT_TRUE(engine->activeScene().rootObjects().empty());
}

// A document that fails to build in the frame another object was destroyed takes only its own objects
// with it; the other still gets its OnDestroy at the end of the frame, and nothing is freed twice.
TEST_F(LifecycleTest, AFailedDocumentInTheFrameOfADestroyLeavesTheOtherDestructionIntact) {
    engine_tests::RegisterTestComponents();
    SceneObject& doomed = SceneObject::Create("doomed");
    doomed.AddComponent<Recorder>();
    SceneObject& keeper = SceneObject::Create("keeper");
    Step();
    trace.clear();
    engine::Destroy(doomed);
    // Holder lists a field called "count" but none called "cnt", and that unknown key is what
    // makes the build throw.
    const auto broken = nlohmann::json::parse(R"([{"name": "A", "components": [{"type": "Holder", "cnt": 1}]}])");
    EXPECT_THROW(engine::SceneDocument::Build(broken, "bad.json", engine->activeScene(), nullptr, {}),
                 engine::DocumentError);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"doomed.Update", "doomed.OnAfterUpdate", "doomed.OnDestroy"}));
    // Object "A" from the failed document must be gone as well, which leaves the keeper as the
    // only root.
    ASSERT_EQ(engine->activeScene().rootObjects().size(), 1u);
    EXPECT_EQ(engine->activeScene().rootObjects()[0], &keeper);
}

TEST_F(LifecycleTest, HandlesFromAnEarlierEngineNeverResolve) {
    const engine::ObjectHandle old = SceneObject::Create("old").handle();
    engine.reset();
    // The old engine is gone before the new one is made. The new object gives the old handle
    // something it could wrongly resolve to.
    engine = std::make_unique<engine::Engine>();
    SceneObject::Create("new");
    EXPECT_FALSE(old);
}

}  // namespace
