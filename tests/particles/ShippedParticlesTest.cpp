// The particle files the game ships: each must read cleanly, show
// particles with the shipped dot picture, and end (or keep going) as its
// effect needs.
#include <gtest/gtest.h>

#include "tests/particles/ParticleFixture.h"

namespace {

using namespace engine;
using particletest::ParticleFixture;

struct ShippedCase {
    const char* name;
    bool burst;  // a one-shot that must end by itself
};

const ShippedCase kShipped[] = {
    {"particle/rocketFire.plist", false},  {"particle/lineOfStars1.plist", false},
    {"particle/discoFlame.plist", false},  {"particle/discoCellPoint.plist", false},
    {"particle/bonustrail.plist", false},  {"particle/MissionCheck2.plist", true},
    {"particle/hanoi/hanoi1.plist", true}, {"particle/hanoi/hanoi2.plist", true},
    {"particle/hanoi/hanoi3.plist", true}, {"particle/hanoi/hanoi4.plist", true},
};

class ShippedParticlesTest : public ParticleFixture {
protected:
    void SetUp() override {
        ParticleFixture::SetUp();
        FileUtils::getInstance().setSearchPaths({PLIMBO_RES_DIR});
    }
};

// A shipped effect that fails to read, misses its picture or never shows a
// particle is an effect the player silently never sees.
TEST_F(ShippedParticlesTest, EveryFileReadsCleanlyAndShows) {
    for (const ShippedCase& c : kShipped) {
        SCOPED_TRACE(c.name);
        const ParticleFileResult& read = ParticleFile::load(c.name);
        ASSERT_TRUE(read.loaded);
        EXPECT_TRUE(read.errors.empty()) << read.errors.front();
        Ptr<ParticleSystem> system = ParticleSystem::create(c.name);
        ASSERT_TRUE(system->getPicture());
        scene->addChild(system);
        step(10);
        EXPECT_GT(system->getParticleCount(), 0);
        const DrawList list = drawn();
        ASSERT_FALSE(list.commands.empty());
        EXPECT_TRUE(list.commands[0].texturePath.ends_with("particle/trail.png"));
        scene->removeAllChildren();
    }
    EXPECT_TRUE(logs.empty()) << logs.front();
}

// One-shots (tower breaks, the dynamite's check) end within two seconds so
// the auto-removed copies leave the board; trails and rays keep going
// under their cap until their owner stops them.
TEST_F(ShippedParticlesTest, BurstsEndAndStreamsKeepGoing) {
    for (const ShippedCase& c : kShipped) {
        SCOPED_TRACE(c.name);
        Ptr<ParticleSystem> system = ParticleSystem::create(c.name);
        system->setAutoRemoveOnFinish(true);
        scene->addChild(system);
        for (int frame = 0; frame < 300; ++frame) {
            step();
            ASSERT_LE(system->getParticleCount(), system->getSettings().maxParticles);
        }
        if (c.burst) {
            EXPECT_EQ(system->getParent(), nullptr);
        } else {
            EXPECT_TRUE(system->isActive());
            EXPECT_GT(system->getParticleCount(), 0);
        }
        scene->removeAllChildren();
    }
}

}  // namespace
