// Emission, ageing, stopping, restarting and self-removal of particle
// systems, driven by the frame loop.
#include <gtest/gtest.h>

#include "tests/particles/ParticleFixture.h"

namespace {

using namespace engine;
using particletest::ParticleFixture;
using particletest::steadyStream;
using particletest::stillBurst;

class ParticleLifecycleTest : public ParticleFixture {};

struct BurstCase {
    float life;
    int lastFrameAlive;  // frames after which the burst is still out (0: never seen)
};

// A burst lives exactly its life in frames, then the system leaves its
// parent on that very frame; a frame early strands effects, a frame late
// (or never) leaks nodes onto the board.
TEST_F(ParticleLifecycleTest, BurstDiesOnTimeAndRemovesItselfOnThatFrame) {
    for (const BurstCase c : {BurstCase{0.5f, 30}, BurstCase{1.f / 60.f, 1}, BurstCase{0.f, 0}, BurstCase{1.f, 60}}) {
        SCOPED_TRACE(c.life);
        Ptr<ParticleSystem> system = onStage(stillBurst(5, c.life));
        system->setAutoRemoveOnFinish(true);
        for (int frame = 1; frame <= c.lastFrameAlive; ++frame) {
            step();
            ASSERT_EQ(system->getParticleCount(), 5) << "frame " << frame;
            ASSERT_EQ(system->getParent(), scene.get()) << "frame " << frame;
            EXPECT_FALSE(system->isActive());  // a burst emits on its first frame only
        }
        step();
        EXPECT_EQ(system->getParticleCount(), 0);
        EXPECT_TRUE(system->isFinished());
        EXPECT_EQ(system->getParent(), nullptr);
        EXPECT_FALSE(system->isScheduled("particles"));  // gone from the frame loop, not only the tree
    }
}

// Without the flag a finished system stays where it is (the catalogue's
// rays and trails are removed by their owners, and may be restarted).
TEST_F(ParticleLifecycleTest, FinishedSystemStaysWithoutAutoRemove) {
    Ptr<ParticleSystem> system = onStage(stillBurst(3, 0.25f));
    step(40);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->getParent(), scene.get());
}

// A forever emitter reaches rate x life particles and holds that number;
// drift here shows up as trails that thin out or thicken over a level.
TEST_F(ParticleLifecycleTest, ForeverEmitterHoldsASteadyCount) {
    Ptr<ParticleSystem> system = onStage(steadyStream(60, 0.5f));
    step(30);
    for (int frame = 30; frame < 600; ++frame) {
        ASSERT_EQ(system->getParticleCount(), 30) << "frame " << frame;
        step();
    }
    EXPECT_TRUE(system->isActive());
}

// Uneven rates accumulate fractions rather than rounding each frame away.
TEST_F(ParticleLifecycleTest, FractionalRateEmitsOnAverage) {
    Ptr<ParticleSystem> system = onStage(steadyStream(15, 10));
    step(60);
    EXPECT_EQ(system->getParticleCount(), 15);
}

// The cap holds under a rate far above it, and emission resumes as room
// frees up: an effect never grows past what its file allows.
TEST_F(ParticleLifecycleTest, MaxParticlesCapsTheCount) {
    ParticleSettings s = steadyStream(600, 0.5f);
    s.maxParticles = 20;
    Ptr<ParticleSystem> system = onStage(s);
    step(2);
    EXPECT_EQ(system->getParticleCount(), 20);
    for (int frame = 3; frame <= 120; ++frame) {
        step();
        ASSERT_LE(system->getParticleCount(), 20) << "frame " << frame;
        ASSERT_GE(system->getParticleCount(), 10) << "frame " << frame;
    }
}

// A very long frame at a huge rate owes more particles than an int holds;
// it must still emit only up to the cap.
TEST_F(ParticleLifecycleTest, LongFrameAtHugeRateStaysWithinTheCap) {
    ParticleSettings s = steadyStream(1e6f, 1e6f);
    s.maxParticles = 50;
    Ptr<ParticleSystem> system = ParticleSystem::create(s);
    system->update(1e5f);
    EXPECT_EQ(system->getParticleCount(), 50);
}

// The duration bounds emission: active through its last frame, not a frame more.
TEST_F(ParticleLifecycleTest, DurationEndsEmission) {
    ParticleSettings s = steadyStream(60, 5);
    s.duration = 0.5f;
    Ptr<ParticleSystem> system = onStage(s);
    step(29);
    EXPECT_TRUE(system->isActive());
    step();
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 30);
    step(10);
    EXPECT_EQ(system->getParticleCount(), 30);
}

// stop() ends emission at once but the particles out live their lives:
// a stopped trail fades instead of vanishing.
TEST_F(ParticleLifecycleTest, StopLetsParticlesLiveOut) {
    Ptr<ParticleSystem> system = onStage(steadyStream(60, 0.5f));
    step(40);
    system->stop();
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 30);
    step();
    EXPECT_EQ(system->getParticleCount(), 29);
    step(28);
    EXPECT_EQ(system->getParticleCount(), 1);
    EXPECT_FALSE(system->isFinished());
    step();
    EXPECT_TRUE(system->isFinished());
}

// reset() clears what is out and plays the burst again from the start,
// both after the end and in the middle (rays and trails are restarted).
TEST_F(ParticleLifecycleTest, ResetRestartsTheBurst) {
    Ptr<ParticleSystem> system = onStage(stillBurst(4, 0.5f));
    step(40);
    ASSERT_TRUE(system->isFinished());
    system->reset();
    EXPECT_TRUE(system->isActive());
    step();
    EXPECT_EQ(system->getParticleCount(), 4);
    step(10);
    system->reset();
    EXPECT_EQ(system->getParticleCount(), 0);
    step();
    ASSERT_EQ(system->getParticleCount(), 4);
    for (const ParticleSystem::Particle& p : system->getParticles()) EXPECT_EQ(p.timeToLive, 0.5f);
}

// A stopped system stays quiet through frames until it is reset; the
// rocket trails wait stopped until the rocket fires.
TEST_F(ParticleLifecycleTest, StoppedSystemWaitsForReset) {
    Ptr<ParticleSystem> system = onStage(stillBurst(4, 0.5f));
    system->stop();
    step(5);
    EXPECT_EQ(system->getParticleCount(), 0);
    system->reset();
    step();
    EXPECT_EQ(system->getParticleCount(), 4);
}

// Only systems on stage advance; leaving the scene stops them and coming
// back resumes them, so an effect kept off stage never runs on its own.
TEST_F(ParticleLifecycleTest, AdvancesOnlyWhileOnStage) {
    Ptr<ParticleSystem> system = ParticleSystem::create(steadyStream(60, 10));
    step(5);
    EXPECT_EQ(system->getParticleCount(), 0);
    scene->addChild(system);
    step(5);
    EXPECT_EQ(system->getParticleCount(), 5);
    system->removeFromParent(false);
    step(5);
    EXPECT_EQ(system->getParticleCount(), 5);
    scene->addChild(system);
    step(5);
    EXPECT_EQ(system->getParticleCount(), 10);
    Director::getInstance().pause();
    step(5);
    EXPECT_EQ(system->getParticleCount(), 10);
}

}  // namespace
