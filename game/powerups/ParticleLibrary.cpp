#include "game/powerups/ParticleLibrary.h"

#include <algorithm>
#include <memory>

#include "engine/actions/Actions.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"

namespace {

std::unique_ptr<ParticleLibrary>& Instance() {
    static std::unique_ptr<ParticleLibrary> instance;
    return instance;
}

constexpr float kBurstSeconds = 3.f;
constexpr float kUntilRemoved = 99999.9f;
constexpr float kDefaultFrameRate = 60.f;

using Family = const char* const[6];  // by MatchType: yellow, red, blue, green, purple, orange

constexpr Family kSolid = {"particle/solidYellow.csb", "particle/solidRed.csb",
                           "particle/solidBlue.csb",   "particle/solidGreen.csb",
                           "particle/solidPurple.csb", "particle/solidOrange.csb"};
constexpr Family kDiscoWhirl = {"particle/itemDiscoYellow.csb", "particle/itemDiscoRed.csb",
                                "particle/itemDiscoBlue.csb",   "particle/itemDiscoGreen.csb",
                                "particle/itemDiscoPurple.csb", "particle/itemDiscoOrange.csb"};
constexpr Family kDiscoExplode = {"particle/discoYellowExplode.csb", "particle/discoRedExplode.csb",
                                  "particle/discoBlueExplode.csb",   "particle/discoGreenExplode.csb",
                                  "particle/discoPurpleExplode.csb", "particle/discoOrangeExplode.csb"};
constexpr Family kEggTransform = {"play/cellEggYellow.csb", "play/cellEggRed.csb",
                                  "play/cellEggBlue.csb",   "play/cellEggGreen.csb",
                                  "play/cellEggPurple.csb", "play/cellEggOrange.csb"};
constexpr Family kPotion = {"particle/potionyellow.csb", "particle/potionred.csb",
                            "particle/potionblue.csb",   "particle/potiongreen.csb",
                            "particle/potionpurple.csb", "particle/potionorange.csb"};
constexpr Family kColoredBalloon = {"particle/balloon1.csb", "particle/balloon2.csb",
                                    "particle/balloon3.csb", "particle/balloon4.csb",
                                    "particle/balloon5.csb", "particle/balloon6.csb"};
constexpr Family kColoredCrate = {"particle/crateyellow.csb", "particle/cratered.csb",
                                  "particle/crateblue.csb",   "particle/crategreen.csb",
                                  "particle/cratepurple.csb", "particle/crateorange.csb"};
constexpr Family kColoredCrateLayer = {"particle/crateyellowlayer.csb", "particle/crateredlayer.csb",
                                       "particle/cratebluelayer.csb",   "particle/crategreenlayer.csb",
                                       "particle/cratepurplelayer.csb", "particle/crateorangelayer.csb"};
// Soda bottles and the coloured soda play the same six files.
constexpr Family kSodaBottle = {"particle/sodabottle_yellow.csb", "particle/sodabottle_red.csb",
                                "particle/sodabottle_blue.csb",   "particle/sodabottle_green.csb",
                                "particle/sodabottle_purple.csb", "particle/sodabottle_orange.csb"};
constexpr Family kEasterEgg = {"particle/eggyellow.csb", "particle/eggred.csb",    "particle/eggblue.csb",
                               "particle/egggreen.csb",  "particle/eggpurple.csb", "particle/eggorange.csb"};
constexpr const Family* kFamilies[] = {&kSolid,      &kDiscoWhirl,     &kDiscoExplode, &kEggTransform,
                                       &kPotion,     &kColoredBalloon, &kColoredCrate, &kColoredCrateLayer,
                                       &kSodaBottle, &kEasterEgg};

constexpr const char* kGoalStar = "particle/goalStar.csb";
constexpr const char* kMixable = "particle/itemMixable.csb";
constexpr const char* kDiscoSuction = "particle/itemDiscoBeforeExplode.csb";
constexpr const char* kDiscoExplodeFlash = "particle/itemDiscoExplode.csb";
constexpr const char* kBomb = "particle/itemBomb.csb";
constexpr const char* kRocketBombMix = "particle/itemRocketBombMix.csb";
constexpr const char* kRocketBombExplode = "particle/itemRocketBombExplode.csb";
constexpr const char* kBombBomb = "play/itemBombBomb.csb";
constexpr const char* kDoubleDisco = "play/itemDoubleDisco.csb";
constexpr const char* kUseHammer = "play/boosterHammer.csb";
constexpr const char* kHammerFinish = "play/boosterHammerFinish.csb";
constexpr const char* kUseBoxingGlove = "play/boosterBoxingGlove.csb";
constexpr const char* kUseAnvil = "play/boosterAnvil.csb";
constexpr const char* kAnvilFinish = "play/boosterAnvilFinish.csb";
constexpr const char* kWaterThrow = "particle/waterthrow.csb";
constexpr const char* kSoap = "play/cellSoap.csb";
constexpr const char* kMole = "particle/mole.csb";
constexpr const char* kIce = "particle/ice.csb";
constexpr const char* kFeather = "particle/feather.csb";
constexpr const char* kBirdhouse = "particle/birdhouse.csb";
constexpr const char* kPotionChange = "particle/potionchange.csb";
constexpr const char* kStoneSmall = "particle/stoneexplosion1.csb";
constexpr const char* kStoneLarge = "particle/stoneexplosion2.csb";
constexpr const char* kGift = "particle/gift.csb";
constexpr const char* kGlass1 = "particle/glass1.csb";
constexpr const char* kWall = "particle/wall.csb";
constexpr const char* kDiamond = "particle/diamond.csb";
constexpr const char* kBalloon = "particle/balloon.csb";
constexpr const char* kCrate = "particle/crate.csb";
constexpr const char* kCrateLayer = "particle/cratelayer.csb";
constexpr const char* kBarrel = "particle/barrel.csb";
constexpr const char* kCage = "particle/cage.csb";
constexpr const char* kJelly = "particle/jelly.csb";
constexpr const char* kBulbGlass = "particle/glass.csb";
constexpr const char* kLampOn = "particle/lampon.csb";
constexpr const char* kMetalCrate = "particle/cratemetal.csb";
constexpr const char* kSolidBack = "particle/solidExplode.csb";
constexpr const char* kBillboard = "particle/billboard.csb";
constexpr const char* kWaterDrop = "particle/waterdrop.csb";
constexpr const char* kCanBox = "particle/canbox.csb";
constexpr const char* kCanToss = "particle/cantoss.csb";
constexpr const char* kHoney = "particle/honey.csb";
constexpr const char* kHoneyJar = "particle/honeyjar.csb";
constexpr const char* kOyster = "particle/oyster.csb";
constexpr const char* kPinata = "particle/pinata.csb";
constexpr const char* kWatermelon1 = "particle/watermelon1.csb";
constexpr const char* kWatermelon2 = "particle/watermelon2.csb";

constexpr const char* kSingles[] = {
    kGoalStar,
    kMixable,
    kDiscoSuction,
    kDiscoExplodeFlash,
    kBomb,
    kRocketBombMix,
    kRocketBombExplode,
    kBombBomb,
    kDoubleDisco,
    kUseHammer,
    kHammerFinish,
    kUseBoxingGlove,
    kUseAnvil,
    kAnvilFinish,
    kWaterThrow,
    kSoap,
    kMole,
    kIce,
    kFeather,
    kBirdhouse,
    kPotionChange,
    kStoneSmall,
    kStoneLarge,
    kGift,
    kGlass1,
    kWall,
    kDiamond,
    kBalloon,
    kCrate,
    kCrateLayer,
    kBarrel,
    kCage,
    kJelly,
    kBulbGlass,
    kLampOn,
    kMetalCrate,
    kSolidBack,
    kBillboard,
    kWaterDrop,
    kCanBox,
    kCanToss,
    kHoney,
    kHoneyJar,
    kOyster,
    kPinata,
    kWatermelon1,
    kWatermelon2,
};

// The animated layouts obstacle items copy for their own display.
constexpr const char* kModels[] = {
    "play/cellDuck1.csb",         "play/cellDuck2.csb",         "play/cellDuck3.csb",
    "play/cellDuck4.csb",         "play/cellDuck5.csb",         "play/cellOyster.csb",
    "play/cellFish.csb",          "play/cellDiamond.csb",       "play/cellPump.csb",
    "play/cellMole.csb",          "play/cellPenguin.csb",       "play/cellGiantDuck.csb",
    "play/cellBirdHouse.csb",     "play/cellPotion.csb",        "play/cellHanoi.csb",
    "play/cellGift.csb",          "play/cellUfo.csb",           "play/cellWall.csb",
    "play/cellBlasterYellow.csb", "play/cellBlasterRed.csb",    "play/cellBlasterBlue.csb",
    "play/cellBlasterGreen.csb",  "play/cellBlasterPurple.csb", "play/cellGiantPinata1.csb",
    "play/cellGiantPinata2.csb",  "play/cellGiantPinata3.csb",
};

constexpr const char* kHanoiFiles[ParticleLibrary::kHanoiLayers] = {
    "particle/hanoi/hanoi1.plist", "particle/hanoi/hanoi2.plist", "particle/hanoi/hanoi3.plist",
    "particle/hanoi/hanoi4.plist"};

}  // namespace

ParticleLibrary& ParticleLibrary::getInstance() {
    if (!Instance()) {
        Instance().reset(new ParticleLibrary());
        Instance()->init();
    }
    return *Instance();
}

void ParticleLibrary::cleanUp() {
    Instance().reset();
}

void ParticleLibrary::LoadTemplate(const std::string& file) {
    if (templates.count(file)) return;
    Template& entry = templates[file];
    entry.file = file;
    engine::LayoutLoadResult loaded = engine::LayoutLoader::load(file);
    if (!loaded.root) {
        // The loader has logged the file once; copies of an empty node keep callers' timing.
        entry.node = engine::Node::create();
        entry.node->setName(file);
        return;
    }
    // Templates never play: their copies get the timeline. Cleaning up takes
    // the loader's running timeline off the template tree.
    loaded.root->cleanup();
    loaded.root->setName(file);
    entry.node = loaded.root;
    entry.timeline = loaded.timeline;
    entry.loaded = true;
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::LoadParticle(const std::string& file) {
    engine::Ptr<engine::ParticleSystem> system = engine::ParticleSystem::create(file);
    system->setName(file);
    return system;
}

void ParticleLibrary::init() {
    if (!templates.empty()) return;
    for (const Family* family : kFamilies) {
        for (const char* file : *family) LoadTemplate(file);
    }
    for (const char* file : kSingles) LoadTemplate(file);
    for (const char* file : kModels) LoadTemplate(file);

    rocketFire = LoadParticle(kRocketFireFile);
    rocketStars = LoadParticle(kRocketStarsFile);
    discoRay = LoadParticle(kDiscoRayFile);
    discoCellPoint = LoadParticle(kDiscoCellPointFile);
    bonusTrail = LoadParticle(kBonusTrailFile);
    for (const char* file : kHanoiFiles) hanoiDebris.push_back(LoadParticle(file));
}

engine::Node* ParticleLibrary::EffectLayer() {
    Level* level = LevelBuilder::ActiveLevel;
    LevelBuilder* builder = level ? level->get_Builder() : nullptr;
    return builder ? builder->boardNode.get() : nullptr;
}

// ---- playing ----

float ParticleLibrary::EffectSeconds(const engine::Timeline& timeline) {
    const float speed = timeline.getTimeSpeed();
    if (speed <= 0.f) return 0.f;  // a timeline that never advances adds no length
    const float frameRate = timeline.getFrameRate() > 0.f ? timeline.getFrameRate() : kDefaultFrameRate;
    return static_cast<float>(timeline.getDuration()) / frameRate / speed;
}

engine::Node* ParticleLibrary::showParticle(engine::Node* node, engine::Timeline* timeline,
                                            engine::Vec2 position, float minSeconds) {
    engine::Node* layer = EffectLayer();
    if (!node || !layer) return nullptr;
    engine::Ptr<engine::Node> copy = cloneNodeForParticleModel(*node);
    copy->setPosition(position);
    layer->addChild(copy, kParticleDrawOrder);
    if (timeline) {
        engine::Ptr<engine::Timeline> animation = timeline->copy();
        copy->runAction(animation);
        animation->gotoFrameAndPlay(0, false);
        minSeconds = std::max(minSeconds, EffectSeconds(*animation));
    }
    copy->runAction(
        engine::Sequence::create(engine::DelayTime::create(minSeconds), engine::RemoveSelf::create()));
    return copy.get();
}

engine::Node* ParticleLibrary::showParticle(engine::Node* templateNode, engine::Vec2 position,
                                            float minSeconds) {
    return showParticle(templateNode, nullptr, position, minSeconds);
}

engine::Node* ParticleLibrary::Play(const std::string& file, bool withTimeline, engine::Vec2 position,
                                    float minSeconds) {
    const Template* effect = getTemplate(file);
    if (!effect) return nullptr;
    return showParticle(effect->node.get(), withTimeline ? effect->timeline.get() : nullptr, position,
                        minSeconds);
}

std::string ParticleLibrary::ByColour(const char* const (&family)[6], MatchType colour) {
    if (!IsCubeColor(colour)) return {};
    return family[MatchTypeIndex(colour)];
}

// ---- copies ----

engine::Ptr<engine::Node> ParticleLibrary::cloneNodeForParticleModel(const engine::Node& source) {
    // Every node kind copies itself with its children, user text and components.
    return source.clone();
}

engine::Ptr<engine::Node> ParticleLibrary::cloneNodeForNodeModel(const engine::Node& source) {
    return cloneNodeForParticleModel(source);
}

engine::Ptr<engine::Sprite> ParticleLibrary::cloneSprite(const engine::Sprite& source) {
    return engine::ptr_cast<engine::Sprite>(source.clone());
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneParticle(const engine::ParticleSystem& source) {
    engine::Ptr<engine::ParticleSystem> copy = engine::ptr_cast<engine::ParticleSystem>(source.clone());
    copy->setAutoRemoveOnFinish(false);
    return copy;
}

// ---- templates ----

const ParticleLibrary::Template* ParticleLibrary::getTemplate(const std::string& file) const {
    const auto it = templates.find(file);
    return it == templates.end() ? nullptr : &it->second;
}

std::vector<std::string> ParticleLibrary::templateFiles() const {
    std::vector<std::string> files;
    for (const auto& [file, entry] : templates) files.push_back(file);
    return files;
}

engine::LayoutLoadResult ParticleLibrary::copyModel(const std::string& file) const {
    const Template* model = getTemplate(file);
    if (!model) return {};
    engine::LayoutLoadResult copy{
        cloneNodeForNodeModel(*model->node),
        model->timeline ? model->timeline->copy() : engine::Timeline::create(nullptr)};
    copy.root->runAction(copy.timeline);
    return copy;
}

// ---- cubes and bubbles ----

engine::Node* ParticleLibrary::explodeSolid(ItemType kind, engine::Vec2 position) {
    return Play(ByColour(kSolid, ItemTypeAsMatchType(kind)), false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeBubble(engine::Vec2 position) {
    return Play(kWaterDrop, false, position, kBurstSeconds);
}

// ---- power-ups, combos, boosters ----

engine::Node* ParticleLibrary::createSpecialItem(engine::Vec2 position) {
    return Play(kGoalStar, true, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::showComboHint(engine::Vec2 position) {
    engine::Node* glow = Play(kMixable, false, position - engine::Vec2{0.f, kComboHintDrop}, kUntilRemoved);
    if (glow) glow->setLocalZOrder(kComboHintDrawOrder);
    return glow;
}

engine::Node* ParticleLibrary::explodeBomb(engine::Vec2 position) {
    return Play(kBomb, true, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::showDiscoWhirl(MatchType colour, engine::Vec2 position) {
    const Template* whirl = getTemplate(ByColour(kDiscoWhirl, colour));
    engine::Node* layer = EffectLayer();
    if (!whirl || !layer) return nullptr;
    engine::Ptr<engine::Node> copy = cloneNodeForParticleModel(*whirl->node);
    copy->setPosition(position);
    layer->addChild(copy, kParticleDrawOrder);
    if (!whirl->timeline) return copy.get();
    engine::Ptr<engine::Timeline> animation = whirl->timeline->copy();
    copy->runAction(animation);
    // A raw pointer: the timeline owns this callback.
    engine::Timeline* spin = animation.get();
    animation->setAnimationEndCallback("start", [spin] { spin->play("cycle", true); });
    animation->play("start", false);
    return copy.get();
}

engine::Node* ParticleLibrary::showDiscoSuction(engine::Vec2 position) {
    return Play(kDiscoSuction, true, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::showDiscoExplode(engine::Vec2 position) {
    return Play(kDiscoExplodeFlash, true, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeDisco(MatchType colour, engine::Vec2 position) {
    return Play(ByColour(kDiscoExplode, colour), false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::showRocketBombMix(engine::Vec2 position) {
    return Play(kRocketBombMix, true, position, 0.f);
}

engine::Node* ParticleLibrary::showRocketBombExplode(engine::Vec2 position) {
    return Play(kRocketBombExplode, true, position, 0.f);
}

engine::Node* ParticleLibrary::showBombBombExplode(engine::Vec2 position) {
    return Play(kBombBomb, true, position, 0.f);
}

engine::Node* ParticleLibrary::showDiscoDiscoExplode(engine::Vec2 position) {
    return Play(kDoubleDisco, true, position, 0.f);
}

engine::Node* ParticleLibrary::showUseHammer(engine::Vec2 position) {
    return Play(kUseHammer, true, position, 0.f);
}

engine::Node* ParticleLibrary::showHammerExplode(engine::Vec2 position) {
    return Play(kHammerFinish, true, position, 0.f);
}

engine::Node* ParticleLibrary::showUseBoxingGlove(engine::Vec2 position) {
    return Play(kUseBoxingGlove, true, position, 0.f);
}

engine::Node* ParticleLibrary::showUseAnvil(engine::Vec2 position) {
    return Play(kUseAnvil, true, position, 0.f);
}

engine::Node* ParticleLibrary::showAnvilExplode(engine::Vec2 position) {
    return Play(kAnvilFinish, true, position, kBurstSeconds);
}

// ---- obstacles ----

engine::Node* ParticleLibrary::showEggTransform(MatchType colour, engine::Vec2 position) {
    return Play(ByColour(kEggTransform, colour), true, position, 0.f);
}

engine::Node* ParticleLibrary::showFishBubble(int facing, engine::Vec2 position) {
    engine::Node* spray = Play(kWaterThrow, false, position, kBurstSeconds);
    if (spray) spray->setScaleX(facing == 1 ? -1.f : 1.f);
    return spray;
}

engine::Node* ParticleLibrary::explodeSoap(engine::Vec2 position) {
    return Play(kSoap, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeMole(engine::Vec2 position) {
    return Play(kMole, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodePenguin(engine::Vec2 position) {
    return Play(kIce, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeFeather(engine::Vec2 position) {
    return Play(kFeather, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeBirdhouse(engine::Vec2 position) {
    return Play(kBirdhouse, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodePotion(MatchType colour, engine::Vec2 position) {
    return Play(ByColour(kPotion, colour), false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::changePotion(engine::Vec2 position) {
    return Play(kPotionChange, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeStone(engine::Vec2 position, int second) {
    return Play(second == 1 ? kStoneLarge : kStoneSmall, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeHanoi(engine::Vec2 position, int index) {
    engine::Node* layer = EffectLayer();
    if (!layer || index < 0 || index >= static_cast<int>(hanoiDebris.size())) return nullptr;
    engine::Ptr<engine::ParticleSystem> debris = cloneParticle(*hanoiDebris[static_cast<size_t>(index)]);
    debris->setAutoRemoveOnFinish(true);
    debris->setPosition(position);
    layer->addChild(debris, kParticleDrawOrder);
    return debris.get();
}

engine::Node* ParticleLibrary::explodeGift(engine::Vec2 position) {
    return Play(kGift, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeGlass(engine::Vec2 position) {
    return Play(kGlass1, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeWall(engine::Vec2 position) {
    return Play(kWall, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeDiamond(engine::Vec2 position) {
    return Play(kDiamond, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeBalloon(engine::Vec2 position) {
    return Play(kBalloon, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeColoredBalloon(MatchType colour, engine::Vec2 position) {
    return Play(ByColour(kColoredBalloon, colour), false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeColoredCrate(MatchType colour, engine::Vec2 position) {
    return Play(ByColour(kColoredCrate, colour), false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeColoredCrateLayer(MatchType colour, engine::Vec2 position) {
    return Play(ByColour(kColoredCrateLayer, colour), false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeCrate(engine::Vec2 position) {
    return Play(kCrate, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeCrateLayer(engine::Vec2 position) {
    return Play(kCrateLayer, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeBarrel(engine::Vec2 position) {
    return Play(kBarrel, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeFrame(engine::Vec2 position) {
    return Play(kCage, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeJelly(engine::Vec2 position) {
    return Play(kJelly, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeLightBulb(engine::Vec2 position) {
    return Play(kBulbGlass, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::turnonLightBulb(engine::Vec2 position) {
    return Play(kLampOn, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeMetalCrate(engine::Vec2 position) {
    return Play(kMetalCrate, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeSolidBack(engine::Vec2 position) {
    return Play(kSolidBack, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeSodaBottle(MatchType colour, engine::Vec2 position) {
    return Play(ByColour(kSodaBottle, colour), false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeColoredSoda(MatchType colour, engine::Vec2 position) {
    return Play(ByColour(kSodaBottle, colour), false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeEasterEgg(MatchType colour, engine::Vec2 position) {
    return Play(ByColour(kEasterEgg, colour), false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeBillboard(engine::Vec2 position) {
    return Play(kBillboard, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeCanBox(engine::Vec2 position) {
    return Play(kCanBox, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeCanToss(engine::Vec2 position) {
    return Play(kCanToss, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeHoney(engine::Vec2 position) {
    return Play(kHoney, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeHoneyJar(engine::Vec2 position) {
    return Play(kHoneyJar, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeOyster(engine::Vec2 position) {
    return Play(kOyster, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodePinata(engine::Vec2 position) {
    return Play(kPinata, true, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeWatermelon1(engine::Vec2 position) {
    return Play(kWatermelon1, false, position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeWatermelon2(engine::Vec2 position) {
    return Play(kWatermelon2, false, position, kBurstSeconds);
}

// ---- particle templates ----

engine::Ptr<engine::ParticleSystem> ParticleLibrary::createRocketTrail() const {
    engine::Ptr<engine::ParticleSystem> fire = cloneParticle(*rocketFire);
    fire->addChild(cloneParticle(*rocketStars));
    return fire;
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneDiscoRay() const {
    return cloneParticle(*discoRay);
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneDiscoCellPoint() const {
    return cloneParticle(*discoCellPoint);
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneBonusTrail() const {
    return cloneParticle(*bonusTrail);
}
