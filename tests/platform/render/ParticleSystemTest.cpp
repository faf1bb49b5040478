/*
 * Runs one ParticleSystem through the engine's frames and checks how many particles live, where
 * they head and how they look. The fixture gives it a fixed lifetime and no gravity, and each test
 * changes just the settings it needs before calling Play. Play emits its burst at once, so
 * particles can be inspected without a step; ageing, movement and repeated emission need
 * StepSeconds. Clear empties the system between the parts of a test.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

class ParticleSystemTest : public testing_support::EngineFixture {
protected:
    ParticleSystemTest() : system(engine::SceneObject::Create("effect").AddComponent<ParticleSystem>()) {
        // Equal ends of the range make all particles of a burst die together after one second, so
        // the tests can expect exact counts.
        system.lifetime = {1.0f, 1.0f};
        system.gravity = 0;
    }
    ParticleSystem& system;
};

TEST_F(ParticleSystemTest, ABurstPlaysOutOverItsLifetime) {
    system.burstCount = 12;
    EXPECT_FALSE(system.isPlaying());
    system.Play();
    EXPECT_EQ(system.particleCount(), 12u) << "the burst appears in the frame it is played";
    EXPECT_TRUE(system.isPlaying());
    StepSeconds(0.5);
    EXPECT_EQ(system.particleCount(), 12u);
    StepSeconds(0.6);
    EXPECT_EQ(system.particleCount(), 0u);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, PlayingAgainAddsABurstWithoutCuttingTheFirst) {
    system.burstCount = 5;
    system.maxParticles = 8;
    system.Play();
    StepSeconds(0.5);
    system.Play();
    // Five are alive and five more are asked for, but the cap of 8 leaves room for three.
    EXPECT_EQ(system.particleCount(), 8u) << "capped at maxParticles";
    StepSeconds(0.6);
    // At 1.1 s the first five are past their lifetime, while the other three are only 0.6 s old.
    EXPECT_EQ(system.particleCount(), 3u) << "the first burst has died, the second plays on";
}

TEST_F(ParticleSystemTest, ALoopingEmitterKeepsItsRateUntilStopped) {
    system.looping = true;
    system.duration = 0.5f;
    system.burstCount = 0;
    system.emissionRate = 60;
    // Longer than the test, so no particle dies and the count equals what was emitted: 60 a second
    // for 2 s is 120, across four cycles of 0.5 s.
    system.lifetime = {10, 10};
    system.Play();
    StepSeconds(2.0);
    EXPECT_NEAR(static_cast<double>(system.particleCount()), 120.0, 2.0);
    system.Stop();
    // Stop ends the emission but leaves living particles alone, so the count must neither grow nor
    // fall. It takes Clear to end isPlaying early.
    const std::size_t atStop = system.particleCount();
    StepSeconds(0.5);
    EXPECT_EQ(system.particleCount(), atStop);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying()) << "particles are still alive";
    system.Clear();
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingBurstRepeatsEveryCycle) {
    system.looping = true;
    system.duration = 0.25f;
    system.burstCount = 3;
    system.lifetime = {10, 10};
    system.Play();
    // Cycles end at 0.25, 0.5 and 0.75 s, so three bursts follow the one from Play: 4 * 3 = 12.
    // Stopping at 0.9 s keeps clear of the next boundary.
    StepSeconds(0.9);
    EXPECT_EQ(system.particleCount(), 12u) << "the burst at Play and one per finished cycle";
}

TEST_F(ParticleSystemTest, ParticlesHeadAlongTheEmitterShape) {
    system.burstCount = 50;
    // No spread and a speed range of a single value make each velocity exactly predictable.
    system.spread = 0;
    system.speed = {3, 3};
    // Turned this way the emitter's forward points straight up, as a burst on the ground is set.
    system.transform().SetEulerAngles({270, 0, 0});
    system.Play();
    for (const auto& p : system.particles()) {
        EXPECT_NEAR(p.velocity.x, 0.0f, 1e-4f);
        EXPECT_NEAR(p.velocity.y, 3.0f, 1e-4f);
        EXPECT_NEAR(p.velocity.z, 0.0f, 1e-4f);
    }
    system.Clear();
    system.transform().SetEulerAngles({0, 0, 0});
    system.shape = engine::ParticleShape::Ring;
    system.Play();
    for (const auto& p : system.particles()) {
        EXPECT_NEAR(p.velocity.y, 0.0f, 1e-4f) << "a flat ring rolls out along the ground";
        EXPECT_NEAR(p.velocity.Magnitude(), 3.0f, 1e-4f);
    }

    system.Clear();
    system.shape = engine::ParticleShape::Cone;
    system.spread = 30;
    system.Play();
    for (const auto& p : system.particles()) {
        // The dot product of two unit vectors is the cosine of the angle between them. 30 degrees
        // is 0.5236 radians, so the spread is measured from the forward axis to the side of the
        // cone and the product stays above about 0.866.
        EXPECT_GE(Vector3::Dot(p.velocity.Normalized(), system.transform().forward()),
                  std::cos(0.5236f) - 1e-4f);
    }
}

TEST_F(ParticleSystemTest, GravityAndDragBendThePath) {
    system.burstCount = 1;
    system.speed = {0, 0};
    system.gravity = 1;
    system.Play();
    StepSeconds(0.5);
    ASSERT_EQ(system.particleCount(), 1u);
    // The reference reaches into the system's particles, so it is read before Clear below empties
    // them.
    const auto& falling = system.particles()[0];
    EXPECT_NEAR(falling.velocity.y, -9.81f * 0.5f, 0.05f);
    // The closed formula gives about -1.23. Movement in whole frames differs a little from it,
    // which the tolerance of 0.1 allows for.
    EXPECT_NEAR(falling.position.y, -0.5f * 9.81f * 0.25f, 0.1f);

    system.Clear();
    system.gravity = 0;
    system.drag = 2;
    system.speed = {4, 4};
    system.Play();
    StepSeconds(0.25);
    // Exponential decay at rate 2 over 0.25 s leaves exp(-0.5), about 0.61 of the speed, which is
    // just under the bound of 0.65.
    EXPECT_LT(system.particles()[0].velocity.Magnitude(), 4.0f * 0.65f);
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverLife) {
    system.burstCount = 1;
    system.size = {0.4f, 0.4f};
    system.endSize = 0;
    system.material.color = Color{1, 0.5f, 1, 1};
    system.startColor = Color{0.5f, 1, 1, 1};
    system.colorOverLifeEnd = Color{1, 1, 1, 0};
    system.Play();
    StepSeconds(0.5);
    const auto& p = system.particles()[0];
    // The age is read from the particle itself, so the expected values hold whatever fraction the
    // frames add up to.
    const float t = p.lifeFraction();
    EXPECT_NEAR(system.SizeOf(p), 0.4f * (1 - t), 1e-5f);
    const Color c = system.ColorOf(p);
    // Material, start colour and the fade are multiplied: red is 1 * 0.5 and green 0.5 * 1, both
    // unaffected by an end colour of 1, while alpha falls as 1 - t.
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
    EXPECT_NEAR(c.a, 1 - t, 1e-5f);
}

TEST_F(ParticleSystemTest, EachParticlePicksOneOfTheGivenColours) {
    system.burstCount = 200;
    system.startColors = {Color::FromRgba8(0xFF0000FF), Color::FromRgba8(0x00FF00FF),
                          Color::FromRgba8(0x0000FFFF)};
    system.Play();
    int seen[3] = {};
    for (const auto& p : system.particles()) {
        const auto it = std::find(system.startColors.begin(), system.startColors.end(), p.color);
        // Has to stop the test on an unknown colour, because the next line turns the iterator into
        // an index into `seen`.
        ASSERT_NE(it, system.startColors.end());
        ++seen[it - system.startColors.begin()];
    }
    // An even split of 200 would be about 67 each; 30 leaves wide room for random choice.
    for (int count : seen) EXPECT_GT(count, 30);
}

TEST_F(ParticleSystemTest, AnInactiveEffectStandsStill) {
    system.burstCount = 3;
    system.Play();
    system.sceneObject().SetEnabled(false);
    // Twice the lifetime passes while the object is inactive, and still no particle ages. Once it
    // is active again the full second is left to run.
    StepSeconds(2.0);
    EXPECT_EQ(system.particleCount(), 3u);
    system.sceneObject().SetEnabled(true);
    StepSeconds(1.1);
    EXPECT_EQ(system.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, PlayOnCreateStartsWithTheObject) {
    engine::SceneObject& object = engine::SceneObject::Create("confetti");
    // Kept inactive while the component is set up, so that playOnCreate and burstCount are in
    // place when activation starts the burst.
    object.SetEnabled(false);
    auto& confetti = object.AddComponent<ParticleSystem>();
    confetti.playOnCreate = true;
    confetti.burstCount = 4;
    EXPECT_EQ(confetti.particleCount(), 0u);
    object.SetEnabled(true);
    EXPECT_EQ(confetti.particleCount(), 4u);
}

// A burst that removes itself waits to be played, then lives as long as its last particle.
TEST_F(ParticleSystemTest, AnEffectSetToGoWhenPlayedDestroysItsObjectOnceItsParticlesHaveDied) {
    system.destroyWhenPlayed = true;
    system.burstCount = 4;
    // `system` must not be used once its object is destroyed; the handle can still be asked and
    // then turns false.
    const engine::ObjectHandle effect = system.sceneObject().handle();
    StepSeconds(2.0);
    ASSERT_TRUE(effect) << "never played: it waits";
    system.Play();
    StepSeconds(0.9);
    EXPECT_TRUE(effect) << "particles still alive";
    StepSeconds(0.2);
    EXPECT_FALSE(effect);
}

}  // namespace
