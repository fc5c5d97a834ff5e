// Particle systems inside layout files.
#include <gtest/gtest.h>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodePath.h"
#include "engine/particles/ParticleLayoutKind.h"
#include "tests/particles/ParticleFixture.h"

namespace {

using namespace engine;
using particletest::ParticleFixture;

// Checks that particle entries in a layout file load as working particle systems. Setup empties
// the static layout cache and registers the particle kind, which has to happen before any layout
// is loaded. The test then writes its files, loads the tree, inspects the nodes off stage, and
// only afterwards adds the tree to the scene so that frames drive emission.
class ParticleLayoutKindTest : public ParticleFixture {
protected:
    void SetUp() override {
        ParticleFixture::SetUp();
        LayoutLoader::clearCache();
        registerParticleLayoutKind();
    }
    void TearDown() override {
        LayoutLoader::clearCache();
        ParticleFixture::TearDown();
    }
};

// A "Particle" entry becomes a system of its file that survives the
// loader's deep copy with its kind, shared properties and stopped state
// ("autoplay": false), so screens can restart their stars when due.
TEST_F(ParticleLayoutKindTest, ParticleEntriesBecomeSystemsOfTheirFile) {
    writeText("fx/star.plist", R"({"burst": 3, "duration": 0, "life": 1})");
    writeText("panel.csb", R"({"root": {"children": [
        {"kind": "Particle", "name": "playing", "file": "fx/star.plist", "position": [10, 20], "tag": 13398},
        {"kind": "Particle", "name": "waiting", "file": "fx/star.plist", "autoplay": false},
        {"kind": "Particle", "name": "nofile"}]}})");
    Ptr<Node> root = LayoutLoader::load("panel.csb").root;
    ASSERT_TRUE(root);
    // These raw pointers borrow from the tree, so root must stay alive while they are used.
    auto* playing = findNodeByPath<ParticleSystem>(root.get(), "playing");
    auto* waiting = findNodeByPath<ParticleSystem>(root.get(), "waiting");
    auto* nofile = findNodeByPath<ParticleSystem>(root.get(), "nofile");
    ASSERT_NE(playing, nullptr);
    ASSERT_NE(waiting, nullptr);
    ASSERT_NE(nofile, nullptr);
    EXPECT_EQ(playing->getFile(), "fx/star.plist");
    EXPECT_EQ(playing->getSettings().burst, 3);
    EXPECT_EQ(playing->getPosition(), (Vec2{10, 20}));
    EXPECT_EQ(playing->getTag(), 13398);
    EXPECT_TRUE(playing->isActive());
    EXPECT_FALSE(waiting->isActive());
    // An entry without a file still yields a node in the tree, just one with nothing loaded.
    EXPECT_FALSE(nofile->isLoaded());
    EXPECT_TRUE(logged("layout: a \"Particle\" without \"file\" emits nothing"));

    scene->addChild(root);
    step();
    // One frame releases the whole burst of 3, while the stopped system ran through the same frame
    // and stayed at 0.
    EXPECT_EQ(playing->getParticleCount(), 3);
    EXPECT_EQ(waiting->getParticleCount(), 0);
    // Restarting only arms the burst; the 3 particles are counted after the next step.
    waiting->reset();
    step();
    EXPECT_EQ(waiting->getParticleCount(), 3);
}

}  // namespace
