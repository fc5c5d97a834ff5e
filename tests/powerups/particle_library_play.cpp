// Playing effects: where the copies go, how long they stay, what they copy.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <rapidjson/document.h>

#include "engine/layout/NodePath.h"
#include "engine/layout/TimelineData.h"
#include "tests/powerups/ParticleLibraryFixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using particlelibrary::ParticleLibraryFixture;

class ParticleLibraryPlay : public ParticleLibraryFixture {};

using Show = std::function<Node*(ParticleLibrary&, Vec2)>;

struct NamedEffect {
    const char* file;
    Show show;
    float minSeconds;
    bool timeline;  // played with the file's timeline
};

const NamedEffect kNamedEffects[] = {
    {"particle/solidGreen.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeSolid(ItemType::SolidGreen, p); }, 3,
     false},
    {"particle/waterdrop.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeBubble(p); }, 3, false},
    {"particle/goalStar.csb", [](ParticleLibrary& l, Vec2 p) { return l.createSpecialItem(p); }, 3, true},
    {"particle/itemDiscoBeforeExplode.csb", [](ParticleLibrary& l, Vec2 p) { return l.showDiscoSuction(p); }, 3, true},
    {"particle/itemDiscoExplode.csb", [](ParticleLibrary& l, Vec2 p) { return l.showDiscoExplode(p); }, 3, true},
    {"particle/discoPurpleExplode.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeDisco(MatchType::Purple, p); },
     3, false},
    {"particle/itemBomb.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeBomb(p); }, 3, true},
    {"particle/itemRocketBombMix.csb", [](ParticleLibrary& l, Vec2 p) { return l.showRocketBombMix(p); }, 0, true},
    {"particle/itemRocketBombExplode.csb", [](ParticleLibrary& l, Vec2 p) { return l.showRocketBombExplode(p); }, 0,
     true},
    {"play/itemBombBomb.csb", [](ParticleLibrary& l, Vec2 p) { return l.showBombBombExplode(p); }, 0, true},
    {"play/itemDoubleDisco.csb", [](ParticleLibrary& l, Vec2 p) { return l.showDiscoDiscoExplode(p); }, 0, true},
    {"play/boosterHammer.csb", [](ParticleLibrary& l, Vec2 p) { return l.showUseHammer(p); }, 0, true},
    {"play/boosterHammerFinish.csb", [](ParticleLibrary& l, Vec2 p) { return l.showHammerExplode(p); }, 0, true},
    {"play/boosterBoxingGlove.csb", [](ParticleLibrary& l, Vec2 p) { return l.showUseBoxingGlove(p); }, 0, true},
    {"play/boosterAnvil.csb", [](ParticleLibrary& l, Vec2 p) { return l.showUseAnvil(p); }, 0, true},
    {"play/boosterAnvilFinish.csb", [](ParticleLibrary& l, Vec2 p) { return l.showAnvilExplode(p); }, 3, true},
    {"play/cellEggBlue.csb", [](ParticleLibrary& l, Vec2 p) { return l.showEggTransform(MatchType::Blue, p); }, 0,
     true},
    {"play/cellSoap.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeSoap(p); }, 3, false},
    {"particle/mole.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeMole(p); }, 3, false},
    {"particle/ice.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodePenguin(p); }, 3, false},
    {"particle/feather.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeFeather(p); }, 3, false},
    {"particle/birdhouse.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeBirdhouse(p); }, 3, false},
    {"particle/potionorange.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodePotion(MatchType::Orange, p); }, 3,
     false},
    {"particle/potionchange.csb", [](ParticleLibrary& l, Vec2 p) { return l.changePotion(p); }, 3, false},
    {"particle/stoneexplosion1.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeStone(p, 0); }, 3, false},
    {"particle/stoneexplosion2.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeStone(p, 1); }, 3, false},
    {"particle/gift.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeGift(p); }, 3, false},
    {"particle/glass1.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeGlass(p); }, 3, false},
    {"particle/wall.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeWall(p); }, 3, false},
    {"particle/diamond.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeDiamond(p); }, 3, false},
    {"particle/balloon.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeBalloon(p); }, 3, false},
    {"particle/balloon2.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeColoredBalloon(MatchType::Red, p); }, 3,
     false},
    {"particle/crateblue.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeColoredCrate(MatchType::Blue, p); }, 3,
     false},
    {"particle/crategreenlayer.csb",
     [](ParticleLibrary& l, Vec2 p) { return l.explodeColoredCrateLayer(MatchType::Green, p); }, 3, false},
    {"particle/crate.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeCrate(p); }, 3, false},
    {"particle/cratelayer.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeCrateLayer(p); }, 3, false},
    {"particle/barrel.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeBarrel(p); }, 3, false},
    {"particle/cage.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeFrame(p); }, 3, false},
    {"particle/jelly.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeJelly(p); }, 3, false},
    {"particle/glass.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeLightBulb(p); }, 3, false},
    {"particle/lampon.csb", [](ParticleLibrary& l, Vec2 p) { return l.turnonLightBulb(p); }, 3, false},
    {"particle/cratemetal.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeMetalCrate(p); }, 3, false},
    {"particle/solidExplode.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeSolidBack(p); }, 3, false},
    {"particle/sodabottle_yellow.csb",
     [](ParticleLibrary& l, Vec2 p) { return l.explodeSodaBottle(MatchType::Yellow, p); }, 3, false},
    {"particle/sodabottle_purple.csb",
     [](ParticleLibrary& l, Vec2 p) { return l.explodeColoredSoda(MatchType::Purple, p); }, 3, false},
    {"particle/eggred.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeEasterEgg(MatchType::Red, p); }, 3, false},
    {"particle/billboard.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeBillboard(p); }, 3, false},
    {"particle/canbox.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeCanBox(p); }, 3, false},
    {"particle/cantoss.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeCanToss(p); }, 3, false},
    {"particle/honey.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeHoney(p); }, 3, false},
    {"particle/honeyjar.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeHoneyJar(p); }, 3, false},
    {"particle/oyster.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeOyster(p); }, 3, false},
    {"particle/pinata.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodePinata(p); }, 3, true},
    {"particle/watermelon1.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeWatermelon1(p); }, 3, false},
    {"particle/watermelon2.csb", [](ParticleLibrary& l, Vec2 p) { return l.explodeWatermelon2(p); }, 3, false},
};

// Frames an effect stays: its minimum, or its timeline's length read from
// the file by the loader itself when longer.
int ExpectedFrames(const NamedEffect& effect) {
    float seconds = effect.minSeconds;
    if (effect.timeline) {
        engine::LayoutLoadResult file = engine::LayoutLoader::load(effect.file);
        if (file.root) {
            seconds = std::max(seconds, file.timeline->getDuration() / 60.f / file.timeline->getTimeSpeed());
            file.root->cleanup();
        }
    }
    return std::max(1, static_cast<int>(std::lround(seconds * 60.f)));
}

// Each operation plays its own file at the position, on the board at order
// 400, and takes it away on the exact frame its length ends; a burst cut
// off while its pieces still fly (or a copy left behind) shows as a glitch.
TEST_F(ParticleLibraryPlay, NamedEffectsPlayTheirFileForTheirLength) {
    const Vec2 at{130, 270};
    for (const NamedEffect& effect : kNamedEffects) {
        SCOPED_TRACE(effect.file);
        engine::Ptr<Node> copy = effect.show(library(), at);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->getName(), effect.file);
        EXPECT_EQ(copy->getParent(), boardNode.get());
        EXPECT_EQ(copy->getLocalZOrder(), ParticleLibrary::kParticleDrawOrder);
        EXPECT_EQ(copy->getPosition(), at);
        const int frames = ExpectedFrames(effect);
        step(frames - 1);
        EXPECT_EQ(copy->getParent(), boardNode.get());
        forEachSystem(copy.get(), [&](engine::ParticleSystem& system) {
            if (system.getDuration() >= 0) { EXPECT_TRUE(system.isFinished()) << system.getFile() << " cut off"; }
        });
        step();
        EXPECT_EQ(copy->getParent(), nullptr);
    }
}

// Bursts that never emit on the board (a copy that is off stage or copied
// stopped) would pass every timing test and still show nothing.
TEST_F(ParticleLibraryPlay, CopiesEmitOnTheBoard) {
    Node* burst = library().explodeCrate({0, 0});
    ASSERT_NE(burst, nullptr);
    step(3);
    int particles = 0;
    forEachSystem(burst, [&](engine::ParticleSystem& system) { particles += system.getParticleCount(); });
    EXPECT_GT(particles, 10);
}

// The cube burst must follow the cube's colour; any other kind has no burst.
TEST_F(ParticleLibraryPlay, CubeBurstPicksTheColoursTemplate) {
    const std::pair<ItemType, const char*> cases[] = {
        {ItemType::SolidYellow, "particle/solidYellow.csb"}, {ItemType::SolidRed, "particle/solidRed.csb"},
        {ItemType::SolidBlue, "particle/solidBlue.csb"},     {ItemType::SolidGreen, "particle/solidGreen.csb"},
        {ItemType::SolidPurple, "particle/solidPurple.csb"}, {ItemType::SolidOrange, "particle/solidOrange.csb"},
    };
    for (const auto& [kind, file] : cases) {
        Node* burst = library().explodeSolid(kind, {10, 20});
        ASSERT_NE(burst, nullptr) << file;
        EXPECT_EQ(burst->getName(), file);
    }
    const size_t before = boardNode->getChildren().size();
    EXPECT_EQ(library().explodeSolid(ItemType::Bomb, {10, 20}), nullptr);
    EXPECT_EQ(library().explodeDisco(MatchType::None, {10, 20}), nullptr);
    EXPECT_EQ(library().showDiscoWhirl(MatchType::None, {10, 20}), nullptr);
    EXPECT_EQ(boardNode->getChildren().size(), before);
}

// A timeline's length is frames / 60 / speed; the longer of it and the
// minimum decides. Using the minimum alone, or ignoring the speed, removes
// slowed effects mid-animation.
TEST_F(ParticleLibraryPlay, TimelineLengthAndMinimumDecideTheRemovalFrame) {
    struct Case {
        int duration;
        float speed;
        float minSeconds;
        int frames;
    };
    const Case cases[] = {
        {30, 1.f, 0.f, 30}, {30, 0.5f, 0.f, 60}, {30, 2.f, 0.f, 15}, {30, 1.f, 2.f, 120}, {90, 1.f, 1.f, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " frames at speed " << c.speed << ", min " << c.minSeconds);
        rapidjson::Document json;
        json.Parse(R"({"tracks": {"dot": {"position": [{"frame": 0, "value": [0, 0]}]}}})");
        json.AddMember("duration", c.duration, json.GetAllocator());
        json.AddMember("speed", c.speed, json.GetAllocator());
        std::vector<std::string> errors;
        engine::Ptr<engine::Timeline> timeline = engine::Timeline::create(engine::TimelineData::fromJson(json, errors));
        ASSERT_TRUE(errors.empty()) << errors.front();
        engine::Ptr<Node> model = Node::create();
        engine::Ptr<Node> copy = library().showParticle(model.get(), timeline.get(), {0, 0}, c.minSeconds);
        ASSERT_TRUE(copy);
        step(c.frames - 1);
        EXPECT_EQ(copy->getParent(), boardNode.get());
        step();
        EXPECT_EQ(copy->getParent(), nullptr);
    }
}

// A copy that shares children with its template, or a timeline still bound
// to the template, would move every later copy (and the template) at once.
TEST_F(ParticleLibraryPlay, CopiesAreIndependentAndTheirTimelineDrivesTheCopy) {
    const ParticleLibrary::Template* bomb = library().getTemplate("particle/itemBomb.csb");
    ASSERT_NE(bomb, nullptr);
    Node* modelFlash = engine::findChildByPath(bomb->node.get(), "flash");
    ASSERT_NE(modelFlash, nullptr);
    const float modelScale = modelFlash->getScale();

    Node* first = library().explodeBomb({0, 0});
    step(10);
    Node* second = library().explodeBomb({300, 0});
    ASSERT_TRUE(first && second);
    Node* firstFlash = engine::findChildByPath(first, "flash");
    Node* secondFlash = engine::findChildByPath(second, "flash");
    ASSERT_TRUE(firstFlash && secondFlash);
    EXPECT_NE(firstFlash, modelFlash);
    EXPECT_NE(firstFlash->getScale(), modelScale);               // played 10 frames on the copy
    EXPECT_EQ(modelFlash->getScale(), modelScale);               // the template never plays
    EXPECT_NE(firstFlash->getScale(), secondFlash->getScale());  // each copy on its own frame
    first->setUserText("touched");
    EXPECT_EQ(bomb->node->getUserText(), "");

    engine::Ptr<engine::ParticleSystem> ray = library().cloneDiscoRay();
    engine::Ptr<engine::ParticleSystem> otherRay = library().cloneDiscoRay();
    EXPECT_NE(ray, otherRay);
    EXPECT_EQ(ray->getSettings(), otherRay->getSettings());
    EXPECT_FALSE(ray->isAutoRemoveOnFinish());

    // Models come with a timeline of their own, bound to the copy and waiting.
    engine::LayoutLoadResult model = library().copyModel("particle/itemDiscoRed.csb");
    ASSERT_TRUE(model.root);
    EXPECT_EQ(model.timeline->getTarget(), model.root.get());
    EXPECT_FALSE(model.timeline->isPlaying());
    EXPECT_FALSE(library().copyModel("play/noSuchModel.csb").root);
    model.root->cleanup();
}

// The whirl turns on "start" once, then loops "cycle" and stays; a whirl
// removed after 3 s would vanish from under a disco ball that still flies.
TEST_F(ParticleLibraryPlay, DiscoWhirlStartsThenCyclesUntilRemoved) {
    engine::Ptr<Node> whirl = library().showDiscoWhirl(MatchType::Green, {50, 60});
    ASSERT_TRUE(whirl);
    EXPECT_EQ(whirl->getName(), "particle/itemDiscoGreen.csb");
    EXPECT_EQ(whirl->getLocalZOrder(), ParticleLibrary::kParticleDrawOrder);
    auto* timeline = dynamic_cast<engine::Timeline*>(whirl->getActionByTag(whirl->getTag()));
    ASSERT_NE(timeline, nullptr);
    const engine::TimelineAnimation* start = timeline->getAnimation("start");
    const engine::TimelineAnimation* cycle = timeline->getAnimation("cycle");
    ASSERT_TRUE(start && cycle);
    EXPECT_EQ(timeline->getEndFrame(), start->end);
    step(start->end - start->start + 1);
    EXPECT_EQ(timeline->getStartFrame(), cycle->start);
    EXPECT_TRUE(timeline->isLooping());
    step(600);
    EXPECT_EQ(whirl->getParent(), boardNode.get());
    EXPECT_TRUE(timeline->isPlaying());
}

// The combo glow sits under its item (order 300, 5 below) and stays.
TEST_F(ParticleLibraryPlay, ComboHintSitsBelowAndStays) {
    engine::Ptr<Node> glow = library().showComboHint({200, 300});
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->getName(), "particle/itemMixable.csb");
    EXPECT_EQ(glow->getLocalZOrder(), ParticleLibrary::kComboHintDrawOrder);
    EXPECT_EQ(glow->getPosition(), (Vec2{200, 295}));
    step(600);
    EXPECT_EQ(glow->getParent(), boardNode.get());
}

// The fish throws both ways from one file: mirrored when it faces left.
TEST_F(ParticleLibraryPlay, FishBubbleMirrorsForFacingLeft) {
    const std::pair<int, float> cases[] = {{0, 1.f}, {1, -1.f}, {2, 1.f}};
    for (const auto& [facing, scaleX] : cases) {
        Node* spray = library().showFishBubble(facing, {0, 0});
        ASSERT_NE(spray, nullptr);
        EXPECT_EQ(spray->getName(), "particle/waterthrow.csb");
        EXPECT_EQ(spray->getScaleX(), scaleX) << "facing " << facing;
    }
}

// Tower debris is a bare particle system that leaves by itself; a wrong
// index must not reach past the four layers.
TEST_F(ParticleLibraryPlay, HanoiDebrisByLayerRemovesItself) {
    for (int index = 0; index < ParticleLibrary::kHanoiLayers; ++index) {
        SCOPED_TRACE(index);
        engine::Ptr<Node> debris = library().explodeHanoi({40, 40}, index);
        auto* system = dynamic_cast<engine::ParticleSystem*>(debris.get());
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getFile(), "particle/hanoi/hanoi" + std::to_string(index + 1) + ".plist");
        EXPECT_EQ(debris->getLocalZOrder(), ParticleLibrary::kParticleDrawOrder);
        EXPECT_EQ(debris->getPosition(), (Vec2{40, 40}));
        EXPECT_TRUE(system->isAutoRemoveOnFinish());
        step(180);
        EXPECT_EQ(debris->getParent(), nullptr);
    }
    EXPECT_EQ(library().explodeHanoi({0, 0}, -1), nullptr);
    EXPECT_EQ(library().explodeHanoi({0, 0}, ParticleLibrary::kHanoiLayers), nullptr);
}

// A missing effect file must cost one log line, not a crash or a line per
// explosion, and keep the copy's timing so callers that hold it still work.
TEST_F(ParticleLibraryPlay, MissingTemplateIsHarmlessAndLoggedOnce) {
    useSearchPaths({std::string(PLIMBO_SOURCE_DIR) + "/no-such-folder/"});
    const ParticleLibrary::Template* crate = library().getTemplate("particle/crate.csb");
    ASSERT_NE(crate, nullptr);
    EXPECT_FALSE(crate->loaded);
    engine::Ptr<Node> first = library().explodeCrate({0, 0});
    engine::Ptr<Node> second = library().explodeCrate({0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->getChildren().empty());
    EXPECT_EQ(logsMentioning("particle/crate.csb"), 1);
    EXPECT_NE(library().showDiscoWhirl(MatchType::Red, {0, 0}), nullptr);
    EXPECT_NE(library().createRocketTrail(), nullptr);
    step(180);
    EXPECT_EQ(first->getParent(), nullptr);
}

// Without a level there is no board to play on: nothing is made.
TEST_F(ParticleLibraryPlay, NoBoardNoEffect) {
    LevelBuilder::set_ActiveLevel(nullptr);
    EXPECT_EQ(library().explodeCrate({0, 0}), nullptr);
    EXPECT_EQ(library().showDiscoWhirl(MatchType::Red, {0, 0}), nullptr);
    EXPECT_EQ(library().explodeHanoi({0, 0}, 0), nullptr);
    EXPECT_TRUE(boardNode->getChildren().empty());
}

}  // namespace
