#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TestComponents.h"
#include "platform/engine/DocumentError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneDocument.h"

namespace {

using engine::Component;
using engine::GameObject;

std::vector<std::string>* gTrace = nullptr;

// Records every lifecycle step it receives as "<object>.<Step>".
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { gTrace->push_back(gameObject().name() + "." + step); }
};

// Creates and destroys objects from inside its Update to show what the frame does with them.
class Spawner : public Component {
public:
    engine::ObjectHandle victim;
    void Update() override {
        if (_done) return;
        _done = true;
        GameObject::Create("late").AddComponent<Recorder>();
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
        engine.reset();  // teardown runs OnDestroy, which still records
        gTrace = nullptr;
    }
    std::vector<std::string> trace;
};

TEST_F(LifecycleTest, StepsRunInFrameOrderAcrossATree) {
    GameObject& root = GameObject::Create("root");
    root.AddComponent<Recorder>();
    GameObject& child = GameObject::Create("child", &root.transform());
    child.AddComponent<Recorder>();
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Awake", "child.Awake"}));

    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update",
                                               "root.LateUpdate", "child.LateUpdate"}));

    trace.clear();
    engine::Destroy(root);
    EXPECT_TRUE(trace.empty()) << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate",
                                               "root.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrameAndDestroyedOnesLastTheFrame) {
    GameObject& victim = GameObject::Create("victim");
    victim.AddComponent<Recorder>();
    GameObject::Create("spawner").AddComponent<Spawner>().victim = victim.handle();
    const engine::ObjectHandle victimHandle = victim.handle();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"victim.Awake", "victim.Start", "victim.Update", "late.Awake", "spawned",
                                               "victim.LateUpdate", "victim.OnDestroy"}));
    EXPECT_FALSE(victimHandle) << "the handle reads empty after the end-of-frame destruction";

    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    GameObject& holder = GameObject::Create("holder");
    holder.SetActive(false);
    GameObject& sleeper = GameObject::Create("sleeper", &holder.transform());
    sleeper.AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(trace.empty());
    holder.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"sleeper.Awake"}));
    Step();
    EXPECT_EQ(trace.at(1), "sleeper.Start");
}

TEST_F(LifecycleTest, HandlesOfComponentsAndObjectsEmptyAfterDestruction) {
    GameObject& o = GameObject::Create("o");
    engine::ComponentHandle<Recorder> recorder(&o.AddComponent<Recorder>());
    engine::ObjectHandle object = o.handle();
    engine::Destroy(o);
    EXPECT_TRUE(recorder && object) << "still there until the frame ends";
    Step();
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(object);
    EXPECT_EQ(recorder.Get(), nullptr);
}

// A block bursting in the frame its level is destroyed takes its particle effect out of the doomed tree.
TEST_F(LifecycleTest, AChildTakenOutOfADestroyedTreeIsDestroyedWithIt) {
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root.transform());
    child.AddComponent<Recorder>();
    const engine::ObjectHandle handle = child.handle();
    Step();
    trace.clear();
    engine::Destroy(root);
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
        gTrace->push_back(gameObject().name() + ".OnDestroy");
        if (next) engine::Destroy(*next);
    }
};

TEST_F(LifecycleTest, AnObjectDestroyedFromOnDestroyGoesInTheSameFrame) {
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    first.AddComponent<Chain>().next = second.handle();
    second.AddComponent<Chain>();
    Step();
    engine::Destroy(first);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"first.OnDestroy", "second.OnDestroy"}));
    EXPECT_TRUE(engine->activeScene().rootObjects().empty());
}

// A document that fails to build in the frame another object was destroyed takes only its own objects
// with it; the other still gets its OnDestroy at the end of the frame, and nothing is freed twice.
TEST_F(LifecycleTest, AFailedDocumentInTheFrameOfADestroyLeavesTheOtherDestructionIntact) {
    engine_tests::RegisterTestComponents();
    GameObject& doomed = GameObject::Create("doomed");
    doomed.AddComponent<Recorder>();
    GameObject& keeper = GameObject::Create("keeper");
    Step();
    trace.clear();
    engine::Destroy(doomed);
    const auto broken = nlohmann::json::parse(R"([{"name": "A", "components": [{"type": "Holder", "cnt": 1}]}])");
    EXPECT_THROW(engine::SceneDocument::Build(broken, "bad.json", engine->activeScene(), nullptr, {}),
                 engine::DocumentError);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"doomed.Update", "doomed.LateUpdate", "doomed.OnDestroy"}));
    ASSERT_EQ(engine->activeScene().rootObjects().size(), 1u);
    EXPECT_EQ(engine->activeScene().rootObjects()[0], &keeper);
}

TEST_F(LifecycleTest, HandlesFromAnEarlierEngineNeverResolve) {
    const engine::ObjectHandle old = GameObject::Create("old").handle();
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    GameObject::Create("new");
    EXPECT_FALSE(old);
}

}  // namespace
