/*
 * Feeds raw pointer events into the engine frame by frame and compares the touch events the
 * controller reports. The fixture subscribes to four events and turns each into a text line, so a
 * case is a list of frames with the lines expected from them. Reporting follows a single touch: a
 * second finger silences it, and a touch that starts over UI has its start left out but not its
 * later phases.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "game/input/InputController.h"

namespace {

using engine::PointerEvent;
using engine::Vector2;
using engine::Vector3;

// A panel in the middle of the 540 x 1170 screen (pixels 170..370 by 485..685) that takes the pointer.
constexpr const char* kScene = R"([
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}]}]},
    {"name": "Input", "components": [{"type": "InputController"}]}
])";

// Outside the panel in both axes, while kOnUi is its centre.
constexpr Vector2 kOffUi{50, 50};
constexpr Vector2 kOnUi{270, 585};

struct Pointer {
    int finger;
    PointerEvent event;
    Vector2 position;
};
// The raw events of one frame.
using Frame = std::vector<Pointer>;

struct PhaseCase {
    const char* name;
    std::vector<Frame> frames;
    // What the controller reported, one line per event, in order.
    std::vector<std::string> reported;
};

void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

class InputControllerTest : public game_tests::GameSceneTest, public testing::WithParamInterface<PhaseCase> {
protected:
    void SetUp() override {
        Load(kScene);
        Step();
        game::InputController& input = Get<game::InputController>("Input");
        Record(input.onTouchStarted, "started");
        Record(input.onTouchMove, "moved");
        Record(input.onTouchStationary, "stationary");
        Record(input.onTouchEnded, "ended");
    }
    void Record(game::EventVector3& event, std::string name) {
        // The listener writes into the fixture, so it must not be called after the fixture is
        // gone. A z other than 0 adds a suffix and so fails the comparison.
        event.AddListener([this, name](Vector3 p) {
            reported.push_back(name + " " + std::to_string(static_cast<int>(p.x)) + " " +
                               std::to_string(static_cast<int>(p.y)) + (p.z == 0 ? "" : " z!=0"));
        });
    }
    std::vector<std::string> reported;
};

TEST_P(InputControllerTest, ReportsTheSingleTouchPhaseByPhase) {
    for (const Frame& frame : GetParam().frames) {
        // Events are queued first and handled together by the one Step below. An empty frame
        // queues nothing, which leaves a finger that is down stationary.
        for (const Pointer& p : frame) engine->input().QueuePointer(p.finger, p.event, p.position);
        const std::size_t before = reported.size();
        Step();
        EXPECT_LE(reported.size() - before, 1u) << "at most one event a frame";
    }
    EXPECT_EQ(reported, GetParam().reported);
}

// In the two-finger case frame 1 reports the start and frames 2 to 4 report nothing, since the
// second finger still counts in the frame in which it lifts. The empty fifth frame reports the
// first finger as stationary. A cancelled touch gives no end event, nor anything in the frame
// after it.
INSTANTIATE_TEST_SUITE_P(
    Touches, InputControllerTest,
    testing::Values(PhaseCase{"EveryPhaseInTurn",
                              {{{0, PointerEvent::Down, kOffUi}},
                               {},
                               {{0, PointerEvent::Move, {60, 70}}},
                               {{0, PointerEvent::Up, {60, 70}}}},
                              {"started 50 50", "stationary 50 50", "moved 60 70", "ended 60 70"}},
                    PhaseCase{"AStartOverUiIsHiddenButNotTheRest",
                              {{{0, PointerEvent::Down, kOnUi}}, {}, {{0, PointerEvent::Up, kOnUi}}},
                              {"stationary 270 585", "ended 270 585"}},
                    PhaseCase{"TwoFingersReportNothingUntilOneLifts",
                              {{{0, PointerEvent::Down, kOffUi}},
                               {{1, PointerEvent::Down, {80, 90}}},
                               {{1, PointerEvent::Move, {85, 95}}},
                               {{1, PointerEvent::Up, {85, 95}}},
                               {}},
                              {"started 50 50", "stationary 50 50"}},
                    PhaseCase{"ACancelledTouchNeverEnds",
                              {{{0, PointerEvent::Down, kOffUi}}, {{0, PointerEvent::Cancel, kOffUi}}, {}},
                              {"started 50 50"}}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

}  // namespace
