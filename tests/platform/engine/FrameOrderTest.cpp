#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Routine.h"

namespace {

std::vector<std::string>* gTrace = nullptr;

void Note(const std::string& what) { gTrace->push_back(what); }

// Does one piece of work in each stage that runs game code.
class Worker : public engine::Component {
public:
    void OnStart() override {
        Note("Start");
        CallLater(&Worker::Due, 0);
        RunRoutine(AtTheEnd());
    }
    void OnUpdate() override { Note("Update"); }
    void OnAfterUpdate() override { Note("OnAfterUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Due() { Note("delayed call"); }

private:
    engine::Routine AtTheEnd() {
        co_await engine::NextFrame{};
        Note("next-frame wait");
        co_await engine::EndOfFrame{};
        Note("end-of-frame wait");
        engine::Destroy(sceneObject());
    }
};

// Services named as the frame table names them, so each ticks where the table puts it.
class EventSystem : public engine::EngineService {
public:
    void Tick(engine::FrameStage) override { Note("EventSystem"); }
};
class PointerPicking : public engine::EngineService {
public:
    void Tick(engine::FrameStage) override { Note("PointerPicking"); }
};
class HapticsService : public engine::EngineService {
public:
    void Tick(engine::FrameStage) override { Note("HapticsService"); }
};
class AudioService : public engine::EngineService {
public:
    void Tick(engine::FrameStage) override { Note("AudioService"); }
};
class Unplaced : public engine::EngineService {
public:
    void Tick(engine::FrameStage) override { Note("Unplaced"); }
};

class FrameOrderTest : public testing_support::EngineFixture {
protected:
    FrameOrderTest() { gTrace = &trace; }
    ~FrameOrderTest() override {
        engine.reset();
        gTrace = nullptr;
    }
    std::vector<std::string> trace;
};

// The services are created in the wrong order on purpose: within a stage the table decides, not creation;
// a service the table does not name never ticks.
TEST_F(FrameOrderTest, OneFrameRunsEveryStageInTheTablesOrderWithEachServiceInItsStage) {
    engine->Service<PointerPicking>();
    engine->Service<EventSystem>();
    engine->Service<HapticsService>();
    engine->Service<AudioService>();
    engine->Service<Unplaced>();
    engine::SceneObject::Create("worker").AddComponent<Worker>();
    engine->ObserveStages([](engine::FrameStage stage) {
        Note(std::string("[") + std::string(engine::kFrameStages[engine::StageIndex(stage)].name) + "]");
    });
    Step(3);
    // The frame a component starts in, the frame its waits and its delayed call come due, and one more.
    const std::vector<std::string> stages = {"[clocks]", "[input]", "[pointer dispatch]", "EventSystem",
                                             "PointerPicking"};
    std::vector<std::string> expected = stages;
    for (const char* step : {"[start]", "Start", "[update]", "Update", "[physics]", "[timers]", "[tweens]",
                             "[late update]", "OnAfterUpdate", "[devices]", "AudioService", "HapticsService",
                             "[render]", "[end of frame]", "[destruction]"})
        expected.emplace_back(step);
    expected.insert(expected.end(), stages.begin(), stages.end());
    for (const char* step : {"[start]", "[update]", "Update", "[physics]", "[timers]", "delayed call",
                             "next-frame wait", "[tweens]", "[late update]", "OnAfterUpdate", "[devices]",
                             "AudioService", "HapticsService", "[render]", "[end of frame]", "end-of-frame wait",
                             "[destruction]", "OnDestroy"})
        expected.emplace_back(step);
    expected.insert(expected.end(), stages.begin(), stages.end());
    for (const char* step : {"[start]", "[update]", "[physics]", "[timers]", "[tweens]", "[late update]",
                             "[devices]", "AudioService", "HapticsService", "[render]", "[end of frame]",
                             "[destruction]"})
        expected.emplace_back(step);
    EXPECT_EQ(trace, expected);
}

}  // namespace
