// Reading particle files: every key, broken files, bad keys, the cache,
// and copies and replays of systems made from a file.
#include <gtest/gtest.h>

#include <optional>

#include "tests/particles/ParticleFixture.h"

namespace {

using namespace engine;
using particletest::ParticleFixture;

// Every key set away from its default, so a dropped key shows.
const char* const kSpark = R"({
  "duration": 2.5, "emissionRate": 40, "burst": 6, "maxParticles": 70,
  "life": [0.8, 0.2], "speed": [120, 30], "angle": [45, 20], "gravity": [5, -300],
  "radialAccel": [10, 2], "tangentialAccel": -15, "startSize": [24, 6], "endSize": [4, 1],
  "startColor": [255, 200, 40], "startColorVar": [0, 30, 20], "startOpacity": [250, 5],
  "endColor": [255, 60, 10], "endColorVar": [5, 5, 5], "endOpacity": 0,
  "startSpin": [0, 180], "endSpin": [360, 90], "positionVar": [8, -3],
  "texture": "fx/spark.png", "additive": true, "positionType": "free"
})";

class ParticleFileTest : public ParticleFixture {};

// Each key lands in its own field.
TEST_F(ParticleFileTest, ReadsEveryKey) {
    const ParticleFileResult r = ParticleFile::parse(kSpark, "spark.plist");
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    const ParticleSettings& s = r.settings;
    EXPECT_EQ(s.duration, 2.5f);
    EXPECT_EQ(s.emissionRate, 40.f);
    EXPECT_EQ(s.burst, 6);
    EXPECT_EQ(s.maxParticles, 70);
    EXPECT_EQ(s.life, (Varied{0.8f, 0.2f}));
    EXPECT_EQ(s.speed, (Varied{120, 30}));
    EXPECT_EQ(s.angle, (Varied{45, 20}));
    EXPECT_EQ(s.gravity, (Vec2{5, -300}));
    EXPECT_EQ(s.radialAccel, (Varied{10, 2}));
    EXPECT_EQ(s.tangentialAccel, (Varied{-15, 0}));
    EXPECT_EQ(s.startSize, (Varied{24, 6}));
    EXPECT_EQ(s.endSize, (Varied{4, 1}));
    EXPECT_EQ(s.startColor, (VariedColor{{255, 0}, {200, 30}, {40, 20}, {250, 5}}));
    EXPECT_EQ(s.endColor, (VariedColor{{255, 5}, {60, 5}, {10, 5}, {0, 0}}));
    EXPECT_EQ(s.startSpin, (Varied{0, 180}));
    EXPECT_EQ(s.endSpin, (Varied{360, 90}));
    EXPECT_EQ(s.positionVar, (Vec2{8, 3}));
    EXPECT_EQ(s.texture, "fx/spark.png");
    EXPECT_TRUE(s.additive);
    EXPECT_EQ(s.positionType, ParticlePositionType::Free);
}

// An end colour or spin left out is the start one: a file that only names
// a colour keeps it rather than fading to white. A named end colour starts
// with no variance of its own.
TEST_F(ParticleFileTest, OmittedEndsFollowTheStart) {
    const ParticleFileResult r = ParticleFile::parse(
        R"({"startColor": [10, 20, 30], "startColorVar": [1, 2, 3], "startOpacity": 99, "startSpin": 45})", "a");
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.settings.endColor, r.settings.startColor);
    const ParticleFileResult named = ParticleFile::parse(R"({"startColorVar": [1, 2, 3], "endColor": [5, 5, 5]})", "b");
    EXPECT_EQ(named.settings.endColor, (VariedColor{{5, 0}, {5, 0}, {5, 0}, {255, 0}}));
    EXPECT_EQ(r.settings.endSpin, (Varied{45, 0}));
    EXPECT_EQ(r.settings.endSize.value, ParticleSettings::kSameAsStart);
    EXPECT_EQ(r.settings.duration, ParticleSettings::kForever);
}

struct BadKeyCase {
    const char* json;
    const char* message;
};

// A bad key is reported by name and its default kept; the rest of the
// file still applies, so one typo never blanks a whole effect.
TEST_F(ParticleFileTest, BadKeysKeepDefaultsAndSayWhich) {
    const BadKeyCase cases[] = {
        {R"({"burst": 3, "life": "long"})",
         "particle file f: \"life\" must be a number or [value, variance], default used"},
        {R"({"burst": 3, "life": [1, 2, 3]})", "\"life\" must be a number or [value, variance]"},
        {R"({"burst": 3, "startColor": [1, 2]})", "\"startColor\" must be [r, g, b]"},
        {R"({"burst": 3, "gravity": 9.8})", "\"gravity\" must be [x, y]"},
        {R"({"burst": 3, "additive": 1})", "\"additive\" must be true or false"},
        {R"({"burst": 3, "positionType": "world"})", "\"positionType\" must be \"relative\" or \"free\""},
        {R"({"burst": 3, "maxParticles": 2.5})", "\"maxParticles\" must be a whole number"},
        {R"({"burst": 3, "maxParticles": 99999})", "\"maxParticles\" out of range, 10000"},
        {R"({"burst": 3, "startColor": [300, 0, 0]})", "\"startColor\" out of range, 255"},
        {R"({"burst": 3, "life": -2})", "\"life\" out of range, 0"},
        {R"({"burst": 3, "colour": [1, 2, 3]})", "unknown key \"colour\" ignored"},
    };
    for (const BadKeyCase& c : cases) {
        SCOPED_TRACE(c.json);
        const ParticleFileResult r = ParticleFile::parse(c.json, "f");
        ASSERT_TRUE(r.loaded);
        EXPECT_EQ(r.settings.burst, 3);
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_NE(r.errors[0].find(c.message), std::string::npos) << r.errors[0];
    }
    EXPECT_EQ(ParticleFile::parse(R"({"maxParticles": 99999})", "f").settings.maxParticles, 10000);
    EXPECT_EQ(ParticleFile::parse(R"({"life": "long"})", "f").settings.life, ParticleSettings{}.life);
}

struct BrokenCase {
    const char* name;
    const char* text;  // nullptr: no such file
    const char* message;
};

// A missing or broken file gives a system that emits nothing, without a
// crash, logged once however many systems ask for it; with auto-remove it
// leaves at once instead of haunting the board.
TEST_F(ParticleFileTest, MissingOrBrokenFileGivesAQuietSystemLoggedOnce) {
    const BrokenCase cases[] = {
        {"gone.plist", nullptr, "particle file gone.plist: not found"},
        {"torn.plist", R"({"burst": 5, )", "particle file torn.plist: not JSON (at byte"},
        {"list.plist", "[1, 2]", "particle file list.plist: the file must hold one object"},
        {"empty.plist", "", "particle file empty.plist: not JSON"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) writeText(c.name, c.text);
        Ptr<ParticleSystem> first = ParticleSystem::create(c.name);
        Ptr<ParticleSystem> second = ParticleSystem::create(c.name);
        ASSERT_TRUE(first);
        EXPECT_FALSE(first->isLoaded());
        EXPECT_FALSE(first->isActive());
        EXPECT_EQ(loggedCount(c.message), 1);
        scene->addChild(first);
        scene->addChild(second);
        second->setAutoRemoveOnFinish(true);
        first->reset();  // even restarted it has nothing to emit
        step(3);
        EXPECT_EQ(first->getParticleCount(), 0);
        EXPECT_EQ(second->getParent(), nullptr);
        EXPECT_TRUE(drawn().commands.empty());
        Ptr<Node> copy = first->clone();
        EXPECT_FALSE(ptr_cast<ParticleSystem>(copy)->isLoaded());
        scene->removeAllChildren();
    }
}

// Files are read once: a later change on disk is not seen until the cache
// is cleared, and a miss is not looked up again each time.
TEST_F(ParticleFileTest, FilesAreReadOnceAndCached) {
    writeText("fx.plist", R"({"burst": 2})");
    EXPECT_EQ(ParticleSystem::create("fx.plist")->getSettings().burst, 2);
    writeText("fx.plist", R"({"burst": 7})");
    EXPECT_EQ(ParticleSystem::create("fx.plist")->getSettings().burst, 2);
    ParticleFile::clearCache();
    EXPECT_EQ(ParticleSystem::create("fx.plist")->getSettings().burst, 7);

    EXPECT_FALSE(ParticleSystem::create("late.plist")->isLoaded());
    writeText("late.plist", R"({"burst": 1})");
    EXPECT_FALSE(ParticleSystem::create("late.plist")->isLoaded());
}

class ParticleCopyTest : public ParticleFixture {
protected:
    static void expectSameParticles(const ParticleSystem& a, const ParticleSystem& b) {
        ASSERT_EQ(a.getParticleCount(), b.getParticleCount());
        for (size_t i = 0; i < a.getParticles().size(); ++i) {
            const ParticleSystem::Particle& p = a.getParticles()[i];
            const ParticleSystem::Particle& q = b.getParticles()[i];
            EXPECT_EQ(p.position, q.position) << "particle " << i;
            EXPECT_EQ(p.velocity, q.velocity) << "particle " << i;
            EXPECT_EQ(p.size, q.size) << "particle " << i;
            EXPECT_EQ(p.rotation, q.rotation) << "particle " << i;
            EXPECT_EQ(p.timeToLive, q.timeToLive) << "particle " << i;
            for (int c = 0; c < 4; ++c) EXPECT_EQ(p.color[c], q.color[c]) << "particle " << i;
        }
    }

    // Runs a system from kSpark on stage for `frames` and hands it back.
    Ptr<ParticleSystem> runSpark(int frames, std::optional<uint32_t> seed = std::nullopt) {
        writeText("spark.plist", kSpark);
        Ptr<ParticleSystem> system = ParticleSystem::create("spark.plist");
        if (seed) system->setSeed(*seed);
        system->setPosition(200, 300);
        scene->addChild(system);
        step(frames);
        return system;
    }

    // A new run: clean Director, cache and scene.
    void restart() {
        Director::getInstance().reset();
        ParticleFile::clearCache();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }
};

// A copy has every property of its template, and from the same start
// emits exactly what the template emits (the catalogue plays copies).
TEST_F(ParticleCopyTest, CloneCopiesEveryPropertyAndEmitsTheSame) {
    writeText("spark.plist", kSpark);
    Ptr<ParticleSystem> original = ParticleSystem::create("spark.plist");
    original->setAutoRemoveOnFinish(true);
    original->setName("fx");
    original->setPosition(50, 60);
    original->addChild(ParticleSystem::create("spark.plist"));
    Ptr<ParticleSystem> copy = ptr_cast<ParticleSystem>(original->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getSettings(), original->getSettings());
    EXPECT_EQ(copy->getFile(), "spark.plist");
    EXPECT_EQ(copy->getPicture(), original->getPicture());
    EXPECT_EQ(copy->getSeed(), original->getSeed());
    EXPECT_TRUE(copy->isAutoRemoveOnFinish());
    EXPECT_TRUE(copy->isActive());
    EXPECT_EQ(copy->getName(), "fx");
    EXPECT_EQ(copy->getPosition(), (Vec2{50, 60}));
    ASSERT_EQ(copy->getChildren().size(), 1u);
    EXPECT_TRUE(ptr_cast<ParticleSystem>(copy->getChildren()[0]));

    scene->addChild(original);
    scene->addChild(copy);
    step(20);
    ASSERT_GT(original->getParticleCount(), 6);
    expectSameParticles(*original, *copy);
}

// A stopped template gives stopped copies (rocket trails wait for their
// rocket), and a copy starts with no particles even from a running one.
TEST_F(ParticleCopyTest, CloneKeepsStoppedStateButNoParticles) {
    Ptr<ParticleSystem> running = runSpark(10);
    Ptr<ParticleSystem> fresh = ptr_cast<ParticleSystem>(running->clone());
    EXPECT_EQ(fresh->getParticleCount(), 0);
    EXPECT_TRUE(fresh->isActive());
    running->stop();
    EXPECT_FALSE(ptr_cast<ParticleSystem>(running->clone())->isActive());
}

// Two runs give the same particles: screenshots and replays stay stable,
// and particles never consume the game's random draws.
TEST_F(ParticleCopyTest, RunsAreDeterministic) {
    Ptr<ParticleSystem> first = runSpark(45);
    ASSERT_GT(first->getParticleCount(), 10);
    restart();
    Ptr<ParticleSystem> second = runSpark(45);
    expectSameParticles(*first, *second);

    restart();
    Ptr<ParticleSystem> reseeded = runSpark(45, first->getSeed() + 1);
    EXPECT_NE(reseeded->getParticles().at(0).position, first->getParticles().at(0).position);
}

}  // namespace
