/*
 * Checks the burst of money icons that flies from a model's screen point to the counter on the
 * canvas and pays out money. The tests build a scene with extra settings, start a burst and step
 * frames while watching the icons, the counter's scale, the recorded money and the number of
 * change events. The first icon to arrive pays the whole amount, so the number of icons affects
 * neither the sum nor the number of events, as long as there is at least one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ControllerSceneTest.h"
#include "game/feedback/MoneyParticleController.h"
#include "platform/engine/Camera.h"

namespace game_tests {
namespace {

using game::MoneyParticleController;

// A camera, a canvas with the money counter, a money icon template and the burst controller; a model
// stands in front of the camera.
class MoneyParticleControllerTest : public ControllerSceneTest {
protected:
    // The settings are pasted into the burst controller's JSON object right after its last value,
    // so a non-empty string must begin with a comma.
    void Build(const std::string& settings) {
        Load("[" + ControllerNodes() + R"(,
            {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
            {"name": "Model", "position": [1, 2, 0]},
            {"name": "Money", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Counter", "components": [{"type": "RectTransform", "anchoredPosition": [300, 1000]}],
               "children": [{"name": "Icon", "components": [{"type": "RectTransform"}]}]}]},
            {"name": "Bursts", "components": [{"type": "MoneyParticleController", "moneyTemplate": "Money",
              "canvas": "Canvas", "moneyHolderTransform": "Canvas/Counter/Icon",
              "moneyHolderParent": "Canvas/Counter")" +
             settings + "}]}]");
        Step();
        // Added after the first frame, so changes made while the scene starts up are not counted.
        game().onMoneyChanged.AddListener([this] { ++moneyEvents; });
    }
    MoneyParticleController& bursts() { return Get<MoneyParticleController>("Bursts"); }
    engine::Transform& model() { return Object("Model").transform(); }
    int Icons() const {
        const auto& children = Object("Canvas").transform().children();
        return static_cast<int>(
            std::count_if(children.begin(), children.end(), [](const engine::Transform* t) {
                // Icons carry the template's name, but the template itself is not under the canvas
                // and so is not counted. Icons waiting for destruction may still be in the list
                // and are left out.
                return t->sceneObject().name() == "Money" && !t->sceneObject().isMarkedForDestruction();
            }));
    }
    float CounterScale() { return Object("Canvas/Counter").transform().localScale().x; }

    int moneyEvents = 0;
};

TEST_F(MoneyParticleControllerTest, IconsStartAtTheObjectsScreenPointAtARandomSmallScale) {
    Build("");
    bursts().BurstMoneyOnObject(model(), 10);
    const engine::Vector3 start = engine::Camera::main()->WorldToScreenPoint(model().position());
    ASSERT_EQ(Icons(), 5);
    for (const engine::Transform* icon : Object("Canvas").transform().children()) {
        if (icon->sceneObject().name() != "Money") continue;
        // No frame has run since the burst, so the icons have not moved and an exact comparison
        // works.
        EXPECT_EQ(icon->position(), start);
        EXPECT_GE(icon->localScale().x, 0.2f);
        EXPECT_LE(icon->localScale().x, 0.5f);
    }
}

TEST_F(MoneyParticleControllerTest, TheFirstArrivalCreditsTheWholeAmountOnce) {
    // A range of path lengths and speeds spreads the arrivals out, so the first can be seen while
    // other icons are still flying.
    Build(R"(, "minDesiredLength": 100, "maxDesiredLength": 200, "speedMin": 200, "speedMax": 400)");
    const int before = record().money;
    bursts().BurstMoneyOnObject(model(), 52);
    ASSERT_TRUE(StepUntil([&] { return moneyEvents > 0; }, 300));
    // 52 does not divide evenly by the five icons, so a payment split into equal whole shares
    // would miss the sum.
    EXPECT_EQ(record().money, before + 52);
    EXPECT_GT(Icons(), 0) << "the later icons are still on their way";
    EXPECT_LT(Icons(), 5);

    float largest = 1;
    for (int i = 0; i < 120; ++i) {
        Step();
        // The bounce comes and goes between checks, so the peak is recorded frame by frame.
        largest = std::max(largest, CounterScale());
    }
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(moneyEvents, 1);
    EXPECT_EQ(record().money, before + 52);
    EXPECT_GT(largest, 1.0f) << "each arrival bounces the counter";
    EXPECT_EQ(CounterScale(), 1.0f);
}

TEST_F(MoneyParticleControllerTest, WithNoFirstLegTheIconsReachTheCounterAfterOneSecond) {
    Build("");
    bursts().BurstMoneyOnObject(model(), 5);
    const double start = Now();
    ASSERT_TRUE(StepUntil([&] { return moneyEvents > 0; }, 120));
    // Allows three frames around the one second, as time only moves in whole frames.
    EXPECT_NEAR(Now() - start, 1.0, 3 * kFrame);
    EXPECT_EQ(Icons(), 0) << "all five flew the same path";
}

TEST_F(MoneyParticleControllerTest, WhatIsCreditedAndHowOften) {
    struct Case {
        const char* settings;
        std::vector<int> bursts;
        int credited;
        int events;
    };
    // With no icons nothing arrives, so 40 is neither paid nor announced. A burst of 0 still
    // arrives and raises one event with no change in money. Bursts of 10 and 20 each pay on their
    // own first arrival, which makes 30 in two events.
    for (const Case& c :
         {Case{R"(, "burstCount": 0)", {40}, 0, 0}, Case{"", {0}, 0, 1}, Case{"", {10, 20}, 30, 2}}) {
        Build(c.settings);
        const int before = record().money;
        for (int amount : c.bursts) bursts().BurstMoneyOnObject(model(), amount);
        // Twice the one-second flight, so every icon has arrived before the counts are compared.
        StepSeconds(2);
        EXPECT_EQ(record().money - before, c.credited) << c.settings;
        EXPECT_EQ(moneyEvents, c.events) << c.settings;
        // Clears the top-level objects, so the next case's lookups by name find its own scene.
        for (const char* name : {"Game", "Levels", "Camera", "Model", "Money", "Canvas", "Bursts"}) {
            engine::Destroy(Object(name));
        }
        Step();
        // The counter belongs to the fixture and would otherwise carry over into the next case.
        moneyEvents = 0;
    }
}

TEST_F(MoneyParticleControllerTest, IconsDestroyedOnTheWayCreditNothing) {
    Build("");
    const int before = record().money;
    bursts().BurstMoneyOnObject(model(), 30);
    // Ten frames are well short of the one-second flight, so the icons are still on their way.
    Step(10);
    // Destroys icons while walking the list that holds them, which relies on their leaving it
    // later and not inside the call.
    for (engine::Transform* icon : Object("Canvas").transform().children()) {
        if (icon->sceneObject().name() == "Money") engine::Destroy(icon->sceneObject());
    }
    StepSeconds(2);
    // Payment hangs on an arrival and not on elapsed time, so waiting past the flight time changes
    // nothing.
    EXPECT_EQ(record().money, before);
    EXPECT_EQ(moneyEvents, 0);
}

}  // namespace
}  // namespace game_tests
