// What a particle system puts in the draw list, where its particles go,
// and how its pictures fall back.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/particles/ParticleFixture.h"

namespace {

using namespace engine;
using particletest::ParticleFixture;
using particletest::stillBurst;

class ParticleDrawTest : public ParticleFixture {
protected:
    static Vec2 centre(const DrawCommand& cmd) {
        return {(cmd.corners[0].x + cmd.corners[2].x) / 2, (cmd.corners[0].y + cmd.corners[2].y) / 2};
    }
};

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Each particle is one quad of its size, turned by its spin, tinted by its
// colour and opacity times the node's, in the file's blend mode.
TEST_F(ParticleDrawTest, QuadCarriesSizeSpinColourAndBlend) {
    ParticleSettings s = stillBurst(1, 2);
    s.startSize = {20, 0};
    s.startColor = {{255, 0}, {128, 0}, {0, 0}, {128, 0}};
    s.endColor = s.startColor;
    s.startSpin = s.endSpin = {90, 0};
    s.additive = true;
    Ptr<ParticleSystem> system = onStage(s);
    system->setPosition(100, 200);
    step();
    DrawList list = drawn();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    EXPECT_EQ(cmd.blend, BlendMode::Additive);
    EXPECT_EQ(cmd.color, (Color4{255, 128, 0, 128}));
    // Bottom-left of the unturned square, turned 90 degrees clockwise, lands top-left.
    expectNear(cmd.corners[0], {90, 210});
    expectNear(cmd.corners[2], {110, 190});
    expectNear(centre(cmd), {100, 200});

    system->setOpacity(128);
    system->setColor({255, 0, 255});
    list = drawn();
    EXPECT_EQ(list.commands[0].color, (Color4{255, 0, 0, 64}));
}

// Colour, opacity and size move from start to end over the life, so a
// fading spark is half gone at half its life.
TEST_F(ParticleDrawTest, LookChangesLinearlyOverLife) {
    ParticleSettings s = stillBurst(1, 1);
    s.startSize = {40, 0};
    s.endSize = {0, 0};
    s.startColor = {{0, 0}, {0, 0}, {200, 0}, {255, 0}};
    s.endColor = {{200, 0}, {0, 0}, {0, 0}, {0, 0}};
    Ptr<ParticleSystem> system = onStage(s);
    step(31);  // born on the first frame, half a second old on the 31st
    const ParticleSystem::Particle& p = system->getParticles().at(0);
    EXPECT_NEAR(p.size, 20, 0.01f);
    EXPECT_NEAR(p.color[0], 100, 0.05f);
    EXPECT_NEAR(p.color[2], 100, 0.05f);
    EXPECT_NEAR(p.color[3], 127.5f, 0.05f);
}

// Speed along the angle, gravity pulling; a radial pull on a particle at
// the centre itself must not divide by zero.
TEST_F(ParticleDrawTest, ParticlesFlyAlongTheirAngleUnderGravity) {
    ParticleSettings s = stillBurst(1, 5);
    s.speed = {60, 0};
    s.angle = {0, 0};
    s.gravity = {0, -60};
    Ptr<ParticleSystem> system = onStage(s);
    step(61);
    const ParticleSystem::Particle& p = system->getParticles().at(0);
    EXPECT_NEAR(p.position.x, 60, 0.01f);
    EXPECT_NEAR(p.velocity.y, -60, 0.01f);
    EXPECT_LT(p.position.y, -29);

    ParticleSettings still = stillBurst(1, 5);
    still.radialAccel = {100, 0};
    still.tangentialAccel = {100, 0};
    Ptr<ParticleSystem> centred = onStage(still);
    step(10);
    EXPECT_EQ(centred->getParticles().at(0).position, (Vec2{0, 0}));
}

// Variances make particles differ within one system; every particle
// alike would mean the generator is not consulted.
TEST_F(ParticleDrawTest, VariancesSpreadParticles) {
    ParticleSettings s = stillBurst(20, 1);
    s.positionVar = {50, 10};
    s.startSize = {10, 5};
    Ptr<ParticleSystem> system = onStage(s);
    step();
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minSize = 1e9f, maxSize = 0;
    for (const ParticleSystem::Particle& p : system->getParticles()) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
        minSize = std::min(minSize, p.size);
        maxSize = std::max(maxSize, p.size);
    }
    EXPECT_GE(minX, -50);
    EXPECT_LE(maxX, 50);
    EXPECT_GT(maxX - minX, 40);
    EXPECT_GE(minY, -10);
    EXPECT_LE(maxY, 10);
    EXPECT_GE(minSize, 5);
    EXPECT_LE(maxSize, 15);
    EXPECT_GT(maxSize - minSize, 3);
}

struct PositionCase {
    ParticlePositionType type;
    Vec2 afterParentMoves;
};

// Relative particles ride along with a moving parent (an attached glow);
// free ones stay where they were emitted (a rocket's trail).
TEST_F(ParticleDrawTest, RelativeFollowsTheParentFreeStaysBehind) {
    for (const PositionCase c : {PositionCase{ParticlePositionType::Relative, {300, 120}},
                                 PositionCase{ParticlePositionType::Free, {100, 120}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Ptr<Node> parent = Node::create();
        parent->setPosition(100, 100);
        scene->addChild(parent);
        ParticleSettings s = stillBurst(1, 5);
        s.positionType = c.type;
        Ptr<ParticleSystem> system = ParticleSystem::create(s);
        system->setPosition(0, 20);
        parent->addChild(system);
        step();
        expectNear(centre(drawn().commands.at(0)), {100, 120});
        parent->setPosition(300, 100);
        step();
        expectNear(centre(drawn().commands.at(0)), c.afterParentMoves);
        parent->removeFromParent();
    }
}

// A free emitter that moves between frames leaves particles along its path.
TEST_F(ParticleDrawTest, MovingFreeEmitterLeavesATrail) {
    ParticleSettings s = particletest::steadyStream(60, 5);
    s.positionType = ParticlePositionType::Free;
    Ptr<ParticleSystem> system = onStage(s);
    for (int i = 0; i < 5; ++i) {
        system->setPosition(static_cast<float>(i * 10), 0);
        step();
    }
    const DrawList list = drawn();
    ASSERT_EQ(list.commands.size(), 5u);
    for (size_t i = 0; i < 5; ++i) expectNear(centre(list.commands[i]), {static_cast<float>(i * 10), 0});
}

struct PictureCase {
    const char* texture;  // in the particle settings
    bool trailExists;     // "particle/trail.png" in the assets
    bool ownExists;       // the named picture in the assets
    DrawCommand::Kind kind;
    const char* drawnPicture;  // ending of the texture path ("" for solid)
    const char* logLine;       // expected once ("" for none)
};

// A missing picture falls back to the default dot, and without that to
// solid squares, each miss logged once: an effect never vanishes silently.
TEST_F(ParticleDrawTest, PictureFallsBackToTheDotThenToSolidSquares) {
    const PictureCase cases[] = {
        {"fx/star.png", true, true, DrawCommand::Kind::TexturedQuad, "fx/star.png", ""},
        {"fx/star.png", true, false, DrawCommand::Kind::TexturedQuad, "particle/trail.png",
         "particle: missing picture fx/star.png, particle/trail.png used"},
        {"", true, false, DrawCommand::Kind::TexturedQuad, "particle/trail.png", ""},
        {"fx/star.png", false, false, DrawCommand::Kind::SolidQuad, "",
         "particle: missing picture particle/trail.png, solid squares drawn"},
        {"", false, false, DrawCommand::Kind::SolidQuad, "",
         "particle: missing picture particle/trail.png, solid squares drawn"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(std::string(c.texture) + (c.trailExists ? " +trail" : "") + (c.ownExists ? " +own" : ""));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        TextureCache::getInstance().removeAllTextures();
        resetLogOnce();
        logs.clear();
        if (c.trailExists) writeFile("particle/trail.png", enginetest::pngHeader(32, 32));
        if (c.ownExists) writeFile("fx/star.png", enginetest::pngHeader(16, 16));
        ParticleSettings s = stillBurst(2, 1);
        s.texture = c.texture;
        Ptr<ParticleSystem> system = onStage(s);
        onStage(s);  // a second system of the same settings logs nothing new
        step();
        const DrawList list = drawn();
        ASSERT_EQ(list.commands.size(), 4u);
        const DrawCommand& cmd = list.commands[0];
        EXPECT_EQ(cmd.kind, c.kind);
        EXPECT_TRUE(cmd.texturePath.ends_with(c.drawnPicture)) << cmd.texturePath;
        if (c.kind == DrawCommand::Kind::TexturedQuad) {
            const float side = std::string(c.drawnPicture) == "fx/star.png" ? 16.f : 32.f;
            EXPECT_EQ(cmd.src.size, (Size{side, side}));
        }
        if (*c.logLine)
            EXPECT_EQ(loggedCount(c.logLine), 1);
        else
            EXPECT_EQ(loggedCount("particle: missing picture"), 0);
        scene->removeAllChildren();
    }
}

// A frame of a loaded sheet is used before a file of that name.
TEST_F(ParticleDrawTest, PictureMayBeASheetFrame) {
    writeFile("sheet.png", enginetest::pngHeader(64, 64));
    writeText("sheet.plist", R"({"frames": {"spark": {"texture": "sheet.png", "x": 32, "y": 0, "w": 16, "h": 8}}})");
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist").ok());
    ParticleSettings s = stillBurst(1, 1);
    s.texture = "spark";
    onStage(s);
    step();
    const DrawCommand cmd = drawn().commands.at(0);
    EXPECT_EQ(cmd.kind, DrawCommand::Kind::TexturedQuad);
    EXPECT_TRUE(cmd.texturePath.ends_with("sheet.png"));
    EXPECT_EQ(cmd.src.origin, (Vec2{32, 0}));
    EXPECT_EQ(cmd.src.size, (Size{16, 8}));
}

}  // namespace
