/*
 * Checks routines and delayed calls against the frame counter. Running a routine executes it at
 * once up to its first wait, and later parts resume from frames driven by Step or StepSeconds.
 * Most entries carry the frame number, so the trace shows both the order and the frame of each
 * resumption. Pending work ends when it is stopped, cancelled or loses its owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Routine.h"

namespace {

using engine::Component;
using engine::SceneObject;

class Timed : public Component {
public:
    std::vector<std::string> trace;
    int clears = 0;
    void ClearSlot() { trace.push_back("ClearSlot@" + std::to_string(engine::Time::frameCount())); ++clears; }
    void ReleaseInput() { trace.push_back("ReleaseInput"); }

    // The note is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait.
    engine::Routine WaitThenNote(double seconds, std::string note) {
        co_await engine::WaitSeconds{seconds};
        trace.push_back(note + "@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine Child() {
        trace.push_back("child begins");
        co_await engine::NextFrame{};
        trace.push_back("child ends");
    }
    engine::Routine Parent() {
        // Starts the child and stays suspended until it has finished, so "parent resumes" follows
        // "child ends".
        co_await Child();
        trace.push_back("parent resumes");
        co_await engine::EndOfFrame{};
        trace.push_back("end of frame");
    }
};

class TimersTest : public testing_support::EngineFixture {
protected:
    // Initialised after the base fixture is built, so there is an engine to create the object in.
    // The engine owns the component, and the reference dangles once its object is destroyed.
    Timed& timed = SceneObject::Create("timed").AddComponent<Timed>();
};

TEST_F(TimersTest, AWaitNeverResumesInsideTheCallThatAskedEvenForZero) {
    timed.RunRoutine(timed.WaitThenNote(0, "zero"));
    EXPECT_TRUE(timed.trace.empty());
    Step();
    // The routine was started before any frame, so the first frame, number 1, is the earliest it
    // can resume.
    EXPECT_EQ(timed.trace, (std::vector<std::string>{"zero@1"}));
}

TEST_F(TimersTest, WaitsResumeOnTheFirstFrameAtOrPastTheirDueTime) {
    timed.RunRoutine(timed.WaitThenNote(0.3, "late"));
    timed.RunRoutine(timed.WaitThenNote(0.1, "early"));
    StepSeconds(0.5);
    // 0.1 s is frame 6 and 0.3 s frame 18 at 60 frames a second.
    EXPECT_EQ(timed.trace, (std::vector<std::string>{"early@6", "late@18"}));
}

TEST_F(TimersTest, DelayedCallsRunOnceAndCanBeCancelledByMethod) {
    timed.CallLater(&Timed::ClearSlot, 0.3f);
    timed.CallLater(&Timed::ReleaseInput, 0.3f);
    EXPECT_TRUE(timed.IsCallPending(&Timed::ClearSlot));
    timed.CancelCall(&Timed::ReleaseInput);
    EXPECT_FALSE(timed.IsCallPending(&Timed::ReleaseInput));
    StepSeconds(1.0);
    // 0.3 s at 60 frames a second is frame 18. The run goes on to frame 60, which would show a
    // repeat or the cancelled call.
    EXPECT_EQ(timed.trace, (std::vector<std::string>{"ClearSlot@18"}));
}

TEST_F(TimersTest, ZeroDelayCallWaitsForTheNextFrame) {
    timed.CallLater(&Timed::ClearSlot, 0);
    EXPECT_EQ(timed.clears, 0);
    Step();
    EXPECT_EQ(timed.clears, 1);
}

TEST_F(TimersTest, ChildRoutinesAndEndOfFrame) {
    timed.RunRoutine(timed.Parent());
    EXPECT_EQ(timed.trace, (std::vector<std::string>{"child begins"}));
    Step();
    // One frame covers the rest: the next-frame wait ends the child, the parent resumes directly,
    // and its end-of-frame wait comes due later in the same frame.
    EXPECT_EQ(timed.trace, (std::vector<std::string>{"child begins", "child ends", "parent resumes", "end of frame"}));
}

TEST_F(TimersTest, DestroyingTheOwnerCancelsItsRoutinesAndCalls) {
    timed.RunRoutine(timed.WaitThenNote(0.1, "never"));
    timed.CallLater(&Timed::ClearSlot, 0.1f);
    engine::Destroy(timed.sceneObject());
    Step();
    // Asked of the scheduler, because the timed reference is no longer valid here. The 0.1 s wait
    // was not due until frame 6, so it was cancelled, not finished.
    EXPECT_EQ(engine->scheduler().runningRoutines(), 0u);
    StepSeconds(0.5);  // nothing may touch the destroyed component
}

TEST_F(TimersTest, StopRoutineStopsOnlyThatRoutine) {
    const auto first = timed.RunRoutine(timed.WaitThenNote(0.1, "first"));
    timed.RunRoutine(timed.WaitThenNote(0.1, "second"));
    timed.StopRoutine(first);
    StepSeconds(0.2);
    // Both waits were due at frame 6, so the missing entry is due to the stop alone.
    EXPECT_EQ(timed.trace, (std::vector<std::string>{"second@6"}));
}

}  // namespace
