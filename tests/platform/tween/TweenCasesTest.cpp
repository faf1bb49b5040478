/*
 * Runs a table of tween behaviours through one parameterized test. Each case has a function that
 * starts its tweens on a fresh world and a list of probes, which check or change that world at
 * given times. The test steps the engine to a probe's frame, runs it and goes on to the next, so
 * probes must be listed in order of time. Small factory functions build the usual probes, and
 * free-form ones cover the rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace engine;

// A float that a component carries, for tweens that go through a getter and a setter on a target.
class Gauge : public Component {
public:
    // The tween's setter writes this and the probe reads it back, so the case needs no other link
    // between them.
    float level = 0;
};

// What every case animates: a cube in the scene, a gauge on it, a plain float, and a count of the
// completions that ran.
struct World {
    // A handle rather than a reference, because a case may destroy the cube while its world lives
    // on.
    ObjectHandle cube;
    float value = 0;
    int completions = 0;
    // The tween that the activity checks look at. A case that starts several stores the one whose
    // fate matters there.
    TweenHandle tween;

    // Needs a living cube: the handle's result is used without a check, so probes that run after
    // the cube is destroyed must not call this.
    Transform& transform() { return cube.Get()->transform(); }
    std::function<void()> Counter() {
        return [this] { ++completions; };
    }
    // The plain float from 0, through a getter and a setter with a context.
    TweenHandle Value(float end, float duration) {
        // The getter and setter capture nothing and reach `value` through the context pointer, so
        // the world must stay at the same address while the tween runs.
        return Tweens::To([](const void* c) { return *static_cast<const float*>(c); },
                          [](void* c, float v) { *static_cast<float*>(c) = v; }, &value, end, duration)
            .OnComplete(Counter());
    }
};

struct Probe {
    double at;  // seconds of game time, a whole number of frames
    std::function<void(World&)> check;
};

struct TweenCase {
    std::string name;
    std::function<void(World&)> start;
    std::vector<Probe> probes;
};

// GoogleTest prints a parameter with this operator; without it, a failure would show the raw bytes
// of the case.
std::ostream& operator<<(std::ostream& out, const TweenCase& c) {
    return out << c.name;
}

constexpr float kTolerance = 1e-3f;

// The time goes into the message because probes run from one loop, where the source position alone
// does not tell which of them failed.
Probe ValueAt(double at, float expected) {
    return {at, [=](World& w) { EXPECT_NEAR(w.value, expected, kTolerance) << "at " << at; }};
}
// The end value exactly, not merely near it.
Probe EndsOn(double at, float expected) {
    // Also asks for exactly one completion and an inactive handle, so it suits tweens that carry
    // the world's counter. It may be repeated at a later time to show that nothing runs twice.
    return {at, [=](World& w) {
                EXPECT_EQ(w.value, expected) << "at " << at;
                EXPECT_EQ(w.completions, 1) << "at " << at;
                EXPECT_FALSE(w.tween.IsActive()) << "at " << at;
            }};
}
void ExpectNear(const Vector3& actual, const Vector3& expected, double at) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << "at " << at;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << "at " << at;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << "at " << at;
}
Probe PositionAt(double at, Vector3 expected) {
    return {at, [=](World& w) { ExpectNear(w.transform().position(), expected, at); }};
}
// Compares the direction the cube faces instead of its angles, because one rotation can be written
// in several ways: 270 and -90 degrees look alike here.
Probe ForwardAt(double at, Vector3 expected) {
    return {at, [=](World& w) { ExpectNear(w.transform().forward(), expected, at); }};
}
// `expected` counts completions from any tween of the case that uses the counter, while `active`
// is about the stored tween alone.
Probe CompletionsAt(double at, int expected, bool active) {
    return {at, [=](World& w) {
                EXPECT_EQ(w.completions, expected) << "at " << at;
                EXPECT_EQ(w.tween.IsActive(), active) << "at " << at;
            }};
}
// For steps that change the world between checks, such as killing a tween, and for checks that
// have no factory of their own.
Probe Do(double at, std::function<void(World&)> action) {
    return {at, std::move(action)};
}

// Each ease from 0 to 10 over one second: its end points as a pure function, one value on the way, and
// the exact end value with the completion.
TweenCase EaseCase(const std::string& name, Ease ease, bool setEase, double at, float expected) {
    // With `setEase` false the tween keeps its default, so the case passes only if that default
    // behaves like `ease`. Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10.
    return {name,
            [=](World& w) {
                EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
                EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
                w.tween = w.Value(10, 1);
                if (setEase) w.tween.WithEase(ease);
            },
            {ValueAt(at, expected), EndsOn(1.0, 10)}};
}

// Built on the first call and kept for the whole run. Loop cases count whole cycles first: with
// one-second yoyo cycles, 10.25 s is a quarter into a forward one and gives 2.5, while 11.5 s is
// half way through a backward one and gives 5.
const std::vector<TweenCase>& Cases() {
    static const std::vector<TweenCase> cases = {
        EaseCase("LinearEase", Ease::Linear, true, 0.5, 5),
        EaseCase("OutQuadIsTheDefault", Ease::OutQuad, false, 0.5, 7.5f),
        EaseCase("OutBounce", Ease::OutBounce, true, 0.5, 7.65625f),
        EaseCase("OutBackOvershoots", Ease::OutBack, true, 0.5, 10.876975f),
        EaseCase("InOutSine", Ease::InOutSine, true, 0.25, 1.4644661f),
        {"RestartLoopsBeginEachCycleAgain",
         [](World& w) { w.tween = w.Value(10, 1).WithEase(Ease::Linear).Repeat(3); },
         {ValueAt(1.5, 5), ValueAt(2.25, 2.5f), CompletionsAt(2.5, 0, true), EndsOn(3.0, 10)}},
        {"YoyoPlaysBackAndEndsAtTheStart",
         [](World& w) { w.tween = w.Value(10, 1).WithEase(Ease::Linear).Repeat(2, LoopType::Yoyo); },
         {ValueAt(0.5, 5), ValueAt(1.5, 5), ValueAt(1.75, 2.5f), EndsOn(2.0, 0)}},
        {"EndlessYoyoNeverCompletes",
         [](World& w) { w.tween = w.Value(10, 1).WithEase(Ease::Linear).Repeat(-1, LoopType::Yoyo); },
         {ValueAt(10.25, 2.5f), ValueAt(11.5, 5), CompletionsAt(12.0, 0, true)}},
        {"SpeedBasedDurationIsDistanceOverSpeed",
         [](World& w) {
             // The third number is a speed here: the distance from the origin to (6, 8) is 10, and
             // at 5 units per second that takes 2 s.
             w.tween = Tweens::Move(w.transform(), {6, 8, 0}, 5)
                           .SpeedBased()
                           .WithEase(Ease::Linear)
                           .OnComplete(w.Counter());
         },
         {PositionAt(1.0, {3, 4, 0}), CompletionsAt(1.9, 0, true), PositionAt(2.0, {6, 8, 0}),
          CompletionsAt(2.0, 1, false)}},
        {"DelayedTweenReadsItsStartValueWhenTheDelayEnds",
         [](World& w) { w.tween = w.Value(10, 1).WithEase(Ease::Linear).WithDelay(0.5f); },
         {Do(0.25, [](World& w) { w.value = 4; }), ValueAt(0.5, 4), ValueAt(1.0, 7), EndsOn(1.5, 10)}},
        {"SpeedIsTakenAtTheStartAfterTheDelay",
         [](World& w) {
             // Taken at creation, the distance of 10 would need 2 s after the delay and end at 3
             // s. Taken at the start, from x = 5, it needs 1 s and ends at 2 s.
             w.tween = Tweens::MoveX(w.transform(), 10, 5)
                           .SpeedBased()
                           .WithEase(Ease::Linear)
                           .WithDelay(1)
                           .OnComplete(w.Counter());
         },
         {Do(0.5,
             [](World& w) {
                 // Half a second in, the delay of one second is still running, so this becomes the
                 // start of the move.
                 w.transform().SetPosition({5, 0, 0});
             }),
          PositionAt(1.5, {7.5f, 0, 0}), CompletionsAt(1.95, 0, true), CompletionsAt(2.0, 1, false),
          PositionAt(2.0, {10, 0, 0})}},
        {"CompleteJumpsToTheEndAndRunsTheCompletion",
         [](World& w) { w.tween = w.Value(10, 1).WithEase(Ease::Linear); },
         {Do(0.25, [](World& w) { w.tween.Complete(); }), EndsOn(0.25, 10), EndsOn(0.5, 10)}},
        {"CompleteBeforeTheDelayEndsStillReadsTheStart",
         [](World& w) {
             // Two yoyo cycles end where they began, so completing must land on 3. That works only
             // if the start value is read even though the delay never ran out.
             w.value = 3;
             w.tween = w.Value(10, 1).Repeat(2, LoopType::Yoyo).WithDelay(1);
         },
         {Do(0.25, [](World& w) { w.tween.Complete(); }), EndsOn(0.25, 3)}},
        {"KillStopsWhereItIsWithoutCompleting",
         [](World& w) { w.tween = w.Value(10, 1).WithEase(Ease::Linear); },
         {Do(0.25, [](World& w) { w.tween.Kill(); }), ValueAt(1.0, 2.5f), CompletionsAt(1.0, 0, false)}},
        {"KillByIdKillsOnlyThatId",
         [](World& w) {
             // Two tweens share an id across different targets, which is why the kill returns 2.
             // Both stop a quarter of the way, at 2.5, and the one completion counted later
             // belongs to the "Hud" tween.
             w.Value(10, 1).WithEase(Ease::Linear).WithId("MenuAnimation");
             Tweens::MoveX(w.transform(), 10, 1).WithEase(Ease::Linear).WithId("MenuAnimation");
             w.tween = Tweens::ScaleY(w.transform(), 3, 1).WithId("Hud").OnComplete(w.Counter());
         },
         {Do(0.25, [](World&) { EXPECT_EQ(Tweens::Kill("MenuAnimation"), 2); }), ValueAt(1.0, 2.5f),
          PositionAt(1.0, {2.5f, 0, 0}), CompletionsAt(1.0, 1, false),
          Do(1.0, [](World& w) { EXPECT_EQ(w.transform().localScale().y, 3.0f); })}},
        {"DestroyedTargetKillsItsTweensWithoutCompleting",
         [](World& w) {
             // Destroying the cube does not end the tween at once: the probe at 0.25 s still sees
             // it active, and the one at 0.27 s, one frame later, does not.
             w.tween = Tweens::MoveX(w.transform(), 10, 1).OnComplete(w.Counter());
             Tweens::Scale(w.transform(), {2, 2, 2}, 1).OnComplete(w.Counter());
         },
         {Do(0.25, [](World& w) { Destroy(w.cube); }), CompletionsAt(0.25, 0, true),
          CompletionsAt(0.27, 0, false),
          Do(2.0,
             [](World& w) {
                 EXPECT_EQ(w.completions, 0);
                 // Covers the scale tween as well, whose handle was not kept.
                 EXPECT_EQ(Tweens::liveCount(), 0u);
             })}},
        {"DestroyedComponentKillsATweenOnIt",
         [](World& w) {
             // Here the tween's target is the component. Destroying the gauge must end the tween
             // even though its cube stays in the scene.
             Gauge& gauge = w.cube.Get()->AddComponent<Gauge>();
             w.tween = Tweens::To(
                           gauge, [](const Gauge& g) { return g.level; },
                           [](Gauge& g, float v) { g.level = v; }, 10.0f, 1)
                           .WithEase(Ease::Linear)
                           .OnComplete(w.Counter());
         },
         {Do(0.5,
             [](World& w) {
                 EXPECT_NEAR(w.cube.Get()->Find<Gauge>()->level, 5, kTolerance);
                 Destroy(*w.cube.Get()->Find<Gauge>());
             }),
          CompletionsAt(0.55, 0, false)}},
        {"JumpArcsOverTheStraightPath",
         [](World& w) {
             // Height follows a parabola over the straight path, 4 * 2 * t * (1 - t): 1.5 at a
             // quarter of the time and the full 2 at half.
             w.tween = Tweens::Jump(w.transform(), {4, 0, 0}, 2, 1, 1).WithEase(Ease::Linear);
         },
         {PositionAt(0.25, {1, 1.5f, 0}), PositionAt(0.5, {2, 2, 0}), PositionAt(1.0, {4, 0, 0})}},
        {"TwoJumpsLandHalfWay",
         [](World& w) {
             // Two jumps share the second, so each peaks in the middle of its own half and the
             // cube touches down at 0.5 s.
             w.tween = Tweens::Jump(w.transform(), {4, 0, 0}, 2, 2, 1).WithEase(Ease::Linear);
         },
         {PositionAt(0.25, {1, 2, 0}), PositionAt(0.5, {2, 0, 0}), PositionAt(0.75, {3, 2, 0})}},
        {"FullAngleRotationTurnsAllTheWayRound",
         [](World& w) {
             // The start and end face the same way, so a shortest-way rotation would not turn at
             // all. The probes at each quarter prove the full circle.
             w.tween = Tweens::LocalRotate(w.transform(), {0, 360, 0}, 1, RotateMode::FullAngle)
                           .WithEase(Ease::Linear);
         },
         {ForwardAt(0.25, {1, 0, 0}), ForwardAt(0.5, {0, 0, -1}), ForwardAt(0.75, {-1, 0, 0}),
          ForwardAt(1.0, {0, 0, 1})}},
        {"ShortestRotationTakesTheShortWay",
         [](World& w) {
             // The short way to 270 degrees is 90 degrees backwards, so half time faces -45
             // degrees, between forward and left.
             w.tween = Tweens::LocalRotate(w.transform(), {0, 270, 0}, 1).WithEase(Ease::Linear);
         },
         {ForwardAt(0.5, {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}), ForwardAt(1.0, {-1, 0, 0})}},
        {"AxisShortcutsLeaveTheOtherAxesAlone",
         [](World& w) {
             // Three tweens overlap on one transform. A shortcut that wrote a whole vector from
             // its own start would undo the others; instead x stays 1 while y and z reach their
             // own ends.
             w.transform().SetPosition({1, 2, 3});
             Tweens::MoveZ(w.transform(), 5, 1);
             Tweens::LocalMoveY(w.transform(), -1, 0.5f);
             Tweens::ScaleY(w.transform(), 3, 1);
         },
         {PositionAt(1.0, {1, -1, 5}), Do(1.0,
                                          [](World& w) {
                                              const Vector3 s = w.transform().localScale();
                                              EXPECT_EQ(s.x, 1);
                                              EXPECT_EQ(s.y, 3);
                                              EXPECT_EQ(s.z, 1);
                                          })}},
        {"ATweenMadeByACompletionFirstAdvancesNextFrame",
         [](World& w) {
             // The first tween ends on frame 30 and its completion starts the second. The value is
             // still 10 on that frame, and one frame later it has lost a thirtieth of the way.
             w.tween = w.Value(10, 0.5f).WithEase(Ease::Linear).OnComplete([&w] {
                 w.tween = w.Value(0, 0.5f).WithEase(Ease::Linear);
             });
         },
         {ValueAt(0.5, 10), ValueAt(0.5 + 1.0 / 60, 10 - 10.0f / 30)}},
        {"ZeroDurationAfterADelayIsATimer",
         [](World& w) {
             // The target equals the cube's present size, so nothing visible changes and only the
             // completion matters. The probe at 0.49 s falls on frame 29, the next on frame 30.
             w.tween = Tweens::Scale(w.transform(), {1, 1, 1}, 0).WithDelay(0.5f).OnComplete(w.Counter());
         },
         {CompletionsAt(0.49, 0, true), CompletionsAt(0.5, 1, false)}},
        {"ZeroDurationCompletesOnTheNextUpdateNotInTheCall",
         [](World& w) {
             w.tween = Tweens::Scale(w.transform(), {1, 1, 1}, 0).OnComplete(w.Counter());
             // Checked straight after creation, before any frame has run: a caller can finish its
             // own setup before the completion arrives.
             EXPECT_EQ(w.completions, 0);
         },
         {CompletionsAt(1.0 / 60, 1, false)}},
    };
    return cases;
}

class TweenCasesTest : public testing_support::EngineFixture,
                       public ::testing::WithParamInterface<TweenCase> {};

TEST_P(TweenCasesTest, Behaves) {
    World world;
    world.cube = SceneObject::Create("Cube").handle();
    // Started before the first step, so probe times count from the tween's creation.
    GetParam().start(world);
    int frame = 0;
    for (const Probe& probe : GetParam().probes) {
        const int due = static_cast<int>(std::lround(probe.at * 60));
        // `frame` carries over between probes. Two probes with the same time see the same frame,
        // which lets one act and the next check the immediate result.
        for (; frame < due; ++frame) Step();
        probe.check(world);
    }
    EXPECT_EQ(CountLog("", LogType::Error), 0);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tweens, TweenCasesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TweenCase>& info) { return info.param.name; });

}  // namespace
