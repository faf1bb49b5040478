/*
 * Checks that a debug panel opens and closes with the backquote key and with three fingers on the
 * screen. The panel starts disabled; each test queues input, steps frames and reads the panel's
 * own enabled flag.
 */
#include <gtest/gtest.h>

#include "ControllerSceneTest.h"

namespace game_tests {
namespace {

class DebugPanelToggleTest : public ControllerSceneTest {
protected:
    void SetUp() override {
        Load(R"([{"name": "Panel", "enabled": false},
                 {"name": "Toggle", "components": [{"type": "DebugPanelToggle", "_panel": "Panel"}]}])");
        Step();
    }
    bool Shown() const { return Object("Panel").enabledSelf(); }
    void Fingers(int count, engine::PointerEvent event) {
        // The loop index is also the pointer id, so a later Up with the same count releases the
        // same fingers.
        for (int f = 0; f < count; ++f) engine->input().QueuePointer(f, event, {100.0f + 50.0f * f, 300});
    }
};

TEST_F(DebugPanelToggleTest, TheBackquoteKeyOpensAndClosesThePanel) {
    PressKey(engine::KeyCode::Backquote);
    Step(2);
    EXPECT_TRUE(Shown());
    PressKey(engine::KeyCode::Backquote);
    Step(2);
    EXPECT_FALSE(Shown());
}

TEST_F(DebugPanelToggleTest, ThreeFingersToggleOnceWhileTwoDoNothing) {
    Fingers(2, engine::PointerEvent::Down);
    Step(3);
    EXPECT_FALSE(Shown());
    // Pointers 0 and 1 are still down, so this third one completes the gesture.
    engine->input().QueuePointer(2, engine::PointerEvent::Down, {300, 300});
    Step();
    EXPECT_TRUE(Shown());
    Step(10);
    EXPECT_TRUE(Shown()) << "fingers held down do not toggle again";
    Fingers(3, engine::PointerEvent::Up);
    Step();
    Fingers(3, engine::PointerEvent::Down);
    Step();
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace game_tests
