/*
 * Plays tween sequences frame by frame and checks both the animated values and the moments at
 * which callbacks run. Times are given in seconds from the start of the test and turned into
 * frames at 60 per second. Callbacks leave a text stamped with the frame number in a shared trace,
 * so one comparison covers their order, their timing and how often they ran. Most children are
 * made linear, which lets expected values be worked out as plain fractions of the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace engine;

class SequenceTest : public testing_support::EngineFixture {
protected:
    Transform& cube = SceneObject::Create("Cube").transform();
    std::vector<std::string> trace;

    // The frame is read when the callback runs, not when it is made: "back@90" means 1.5 seconds
    // into the test. The callback holds `this`, so it must not outlive the fixture.
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] {
            trace.push_back(what + "@" + std::to_string(Time::frameCount()));
        };
    }
    // Replaces the default ease, which is not linear, so that half the time means half the way.
    static TweenHandle Linear(TweenHandle tween) { return tween.WithEase(Ease::Linear); }
    // Steps to `seconds` after the start of the test.
    void StepTo(double seconds) {
        // The target is absolute: `StepTo(1.25)` after `StepTo(0.5)` runs 75 - 30 = 45 frames.
        // Rounding keeps a product such as 185.99 from losing a frame.
        Step(static_cast<int>(std::lround(seconds * 60)) - static_cast<int>(Time::frameCount()));
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackShareOneTimeline) {
    // The move and the joined scale fill 0 to 1 s, the move back 1 to 1.5 s, the wait 1.5 to 2 s,
    // and the callback sits at 2 s.
    const SequenceHandle sequence = Tweens::Sequence()
                                        .Append(Linear(Tweens::MoveX(cube, 2, 1)))
                                        .Join(Linear(Tweens::ScaleY(cube, 3, 1)))
                                        .Append(Linear(Tweens::MoveX(cube, 0, 0.5f)).OnComplete(Note("back")))
                                        .AppendWait(0.5f)
                                        .AppendCall(Note("callback"));
    sequence.OnComplete(Note("done"));

    StepTo(0.5);
    EXPECT_NEAR(cube.position().x, 1, 1e-3);
    EXPECT_NEAR(cube.localScale().y, 2, 1e-3);
    StepTo(1.25);
    // Half way through the move back from 2 to 0, while the scale has stayed on its exact end
    // value.
    EXPECT_NEAR(cube.position().x, 1, 1e-3);
    EXPECT_EQ(cube.localScale().y, 3);
    StepTo(2.5);
    EXPECT_EQ(cube.position().x, 0);
    // The last callback and the completion share frame 120, and the callback comes first.
    EXPECT_EQ(trace, (std::vector<std::string>{"back@90", "callback@120", "done@120"}));
    EXPECT_FALSE(sequence.IsActive());
}

// A callback inserted past the end lengthens the timeline; one inside it fires when the time is reached.
TEST_F(SequenceTest, InsertedCallbacksFireAtTheirTimes) {
    // The move alone would end at frame 30. The callback at 1 s stretches the sequence, so its
    // completion comes at frame 60.
    Tweens::Sequence()
        .Append(Linear(Tweens::MoveX(cube, 1, 0.5f)))
        .InsertCall(1.0f, Note("late"))
        .InsertCall(0.25f, Note("inside"))
        .OnComplete(Note("done"));
    StepTo(1.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"inside@15", "late@60", "done@60"}));
}

TEST_F(SequenceTest, ChildDelaysAndInsertPlaceChildrenAtTheirTimes) {
    // The delay counts from the child's place: the move runs from 0.5 to 1.5 s. The scale runs
    // from 0.25 to 0.75 s and is half way, at 1.5, when the move begins.
    Tweens::Sequence()
        .Append(Linear(Tweens::MoveX(cube, 1, 1)).WithDelay(0.5f))
        .Insert(0.25f, Linear(Tweens::ScaleY(cube, 2, 0.5f)));
    StepTo(0.5);
    EXPECT_EQ(cube.position().x, 0);
    EXPECT_NEAR(cube.localScale().y, 1.5, 1e-3);
    StepTo(1.0);
    EXPECT_NEAR(cube.position().x, 0.5, 1e-3);
}

TEST_F(SequenceTest, AChildReadsItsStartValueWhenTheTimelineReachesIt) {
    Tweens::Sequence().AppendWait(1).Append(Linear(Tweens::MoveX(cube, 10, 1)));
    StepTo(0.5);
    // Falls within the wait, before the child begins at 1 s. Half way from 6 to 10 is 8; a start
    // value read when the sequence was built would give 5.
    cube.SetPosition({6, 0, 0});
    StepTo(1.5);
    EXPECT_NEAR(cube.position().x, 8, 1e-3);
}

TEST_F(SequenceTest, RestartLoopsRewindEveryChildToWhereTheCycleBegan) {
    // Grow, slide, shrink back: each cycle jumps back to the start point and size.
    Tweens::Sequence()
        .Append(Linear(Tweens::Scale(cube, {2, 2, 2}, 0.5f)))
        .Append(Linear(Tweens::Move(cube, {4, 0, 0}, 0.5f)))
        .Append(Linear(Tweens::Scale(cube, {1, 1, 1}, 0.5f)).OnComplete(Note("shrunk")))
        .Repeat(-1, LoopType::Restart);
    // A cycle lasts 1.5 s, so 1.25 s is half way through shrinking from 2 to 1, with the slide
    // finished.
    StepTo(1.25);
    EXPECT_NEAR(cube.localScale().x, 1.5, 1e-3);
    EXPECT_EQ(cube.position().x, 4);
    // A quarter second into the second cycle: the cube is growing again, and its position is back
    // at 0 although the slide has not yet begun in this cycle.
    StepTo(1.75);
    EXPECT_NEAR(cube.localScale().x, 1.5, 1e-3);
    EXPECT_EQ(cube.position().x, 0);
    StepTo(2.25);
    EXPECT_NEAR(cube.position().x, 2, 1e-3);
    // Passes the end of the second cycle at frame 180, which shows that a child's completion runs
    // once per cycle.
    StepTo(3.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"shrunk@90", "shrunk@180"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    const SequenceHandle pulse = Tweens::Sequence().Append(Linear(Tweens::Scale(cube, {2, 2, 2}, 0.5f)));
    pulse.Repeat(-1, LoopType::Yoyo);
    StepTo(0.25);
    EXPECT_NEAR(cube.localScale().x, 1.5, 1e-3);
    // The cycle from 0.5 to 1 s runs backwards, so 0.75 s shows the same size as 0.25 s, and 1 s
    // is back at the start.
    StepTo(0.75);
    EXPECT_NEAR(cube.localScale().x, 1.5, 1e-3);
    StepTo(1.0);
    EXPECT_NEAR(cube.localScale().x, 1, 1e-3);
    StepTo(1.25);
    EXPECT_NEAR(cube.localScale().x, 1.5, 1e-3);
    EXPECT_TRUE(pulse.IsActive());
}

TEST_F(SequenceTest, ANestedSequencePlaysAndRewindsWithItsParent) {
    // The inner sequence takes 1 s and the scale another, so a cycle is 2 s and two of them end at
    // frame 240.
    const SequenceHandle inner = Tweens::Sequence()
                                     .Append(Linear(Tweens::MoveX(cube, 2, 0.5f)))
                                     .Append(Linear(Tweens::MoveX(cube, 0, 0.5f)));
    Tweens::Sequence()
        .Append(inner)
        .Append(Linear(Tweens::ScaleY(cube, 2, 1)))
        .Repeat(2)
        .OnComplete(Note("done"));
    StepTo(0.25);
    EXPECT_NEAR(cube.position().x, 1, 1e-3);
    StepTo(1.5);
    EXPECT_NEAR(cube.localScale().y, 1.5, 1e-3);
    // A quarter second into the second cycle: the inner sequence plays again from its beginning
    // and the scale has been rewound to 1.
    StepTo(2.25);
    EXPECT_NEAR(cube.position().x, 1, 1e-3);
    EXPECT_EQ(cube.localScale().y, 1);
    StepTo(4);
    EXPECT_EQ(cube.localScale().y, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"done@240"}));
    // Neither the parent, the nested sequence nor their children are left behind after the end.
    EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(SequenceTest, KillStopsEveryChildAndFiresNothing) {
    const SequenceHandle sequence = Tweens::Sequence()
                                        .Append(Linear(Tweens::MoveX(cube, 2, 1)).OnComplete(Note("moved")))
                                        .AppendCall(Note("callback"));
    sequence.OnComplete(Note("done"));
    StepTo(0.5);
    sequence.Kill();
    // Runs well past the planned end, so a child that was still alive would move the cube on or
    // leave a note.
    StepTo(2);
    EXPECT_NEAR(cube.position().x, 1, 1e-3);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(SequenceTest, CompletePlaysEverythingToTheEndInOrder) {
    const SequenceHandle sequence = Tweens::Sequence()
                                        .Append(Tweens::MoveX(cube, 2, 1).OnComplete(Note("moved")))
                                        .AppendCall(Note("callback"))
                                        .Append(Tweens::ScaleY(cube, 3, 1));
    sequence.OnComplete(Note("done"));
    StepTo(0.25);
    // Finishes the rest within the call, at frame 15, including the scale that had not begun. The
    // callbacks still run in timeline order, hence the same stamp on each.
    sequence.Complete();
    EXPECT_EQ(cube.position().x, 2);
    EXPECT_EQ(cube.localScale().y, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"moved@15", "callback@15", "done@15"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AChildWhoseTargetIsDestroyedKillsTheSequence) {
    Transform& other = SceneObject::Create("Other").transform();
    const SequenceHandle sequence =
        Tweens::Sequence().Append(Linear(Tweens::MoveX(cube, 2, 1))).Join(Linear(Tweens::MoveX(other, 2, 1)));
    sequence.OnComplete(Note("done"));
    StepTo(0.5);
    Destroy(other.sceneObject());
    StepTo(2);
    EXPECT_FALSE(sequence.IsActive());
    // The cube was at 1 when the other target went. It covers 2/60 per frame, so the limit of 1.1
    // leaves room for the frame in which the loss is noticed, but not for a move that goes on to
    // 2.
    EXPECT_LT(cube.position().x, 1.1f);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
