/*
 * Checks what a tween handle may still do once its tween has started, ended or given up its slot,
 * and when a tween made during an update begins to move. Handles are kept beyond their tween's
 * life on purpose, and misuse is expected to show up in the log.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace engine;

// Starts a tween of `target` from 0 to 10 over one second, linear, in its first Update.
class Animator : public Component {
public:
    float value = 0;
    void OnUpdate() override {
        // Makes the tween once, from inside the update, so the test can see which frame moves it
        // first.
        if (!_started) {
            _started = true;
            Tweens::To(
                *this, [](const Animator& a) { return a.value; }, [](Animator& a, float v) { a.value = v; },
                10.0f, 1)
                .WithEase(Ease::Linear);
        }
    }

private:
    bool _started = false;
};

class TweenHandleTest : public testing_support::EngineFixture {
protected:
    Transform& cube = SceneObject::Create("Cube").transform();
};

TEST_F(TweenHandleTest, AStaleHandleNeverReachesTheTweenThatReusesItsSlot) {
    const TweenHandle first = Tweens::MoveX(cube, 10, 1);
    first.Kill();
    const TweenHandle second = Tweens::MoveY(cube, 10, 1);
    // The test means something only if the slot really is reused, so it stops here otherwise.
    ASSERT_EQ(first.id().index, second.id().index);

    // With the index alone to go by, these calls would hit the second tween.
    first.Kill();
    first.Complete();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    StepSeconds(0.5);
    EXPECT_EQ(cube.position().x, 0);
    EXPECT_GT(cube.position().y, 0);
}

TEST_F(TweenHandleTest, ATweenMadeInUpdateFirstAdvancesInTheNextFrame) {
    Animator& animator = cube.sceneObject().AddComponent<Animator>();
    Step();
    EXPECT_EQ(animator.value, 0);
    Step();
    EXPECT_NEAR(animator.value, 10.0f / 60, 1e-4);
}

TEST_F(TweenHandleTest, MisuseIsALogLineAndChangesNothing) {
    const TweenHandle tween = Tweens::MoveX(cube, 10, 1).WithEase(Ease::Linear);
    Step();
    // Three refused settings make three log lines. Had the delay or the endless loop been
    // accepted, the tween would not be finished at 10 below.
    tween.WithEase(Ease::OutBounce).Repeat(-1).WithDelay(3);
    Tweens::Sequence().Append(tween);
    EXPECT_EQ(CountLog("ignored: the tween has already started", LogType::Error), 3);
    EXPECT_TRUE(HasLog("Only a tween that has not started can be placed in a sequence"));

    StepSeconds(1);
    EXPECT_EQ(cube.position().x, 10);
    EXPECT_FALSE(tween.IsActive());
    tween.OnComplete([] {});
    EXPECT_TRUE(HasLog("OnComplete ignored: the tween is no longer running"));
}

}  // namespace
