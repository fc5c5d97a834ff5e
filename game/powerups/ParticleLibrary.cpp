#include "game/powerups/ParticleLibrary.h"

#include <algorithm>
#include <iterator>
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

constexpr bool kWithTimeline = true;
constexpr bool kStill = false;  // the copy shows the template's first look only

struct EffectEntry {
    ParticleLibrary::Effect effect;
    const char* file;
    bool withTimeline;
    float minSeconds;
};

using Effect = ParticleLibrary::Effect;
constexpr EffectEntry kEffects[] = {
    {Effect::GoalStar, "particle/goalStar.csb", kWithTimeline, kBurstSeconds},
    {Effect::Mixable, "particle/itemMixable.csb", kStill, kUntilRemoved},
    {Effect::DiscoSuction, "particle/itemDiscoBeforeExplode.csb", kWithTimeline, kBurstSeconds},
    {Effect::DiscoExplodeFlash, "particle/itemDiscoExplode.csb", kWithTimeline, kBurstSeconds},
    {Effect::Bomb, "particle/itemBomb.csb", kWithTimeline, kBurstSeconds},
    {Effect::RocketBombMix, "particle/itemRocketBombMix.csb", kWithTimeline, 0.f},
    {Effect::RocketBombExplode, "particle/itemRocketBombExplode.csb", kWithTimeline, 0.f},
    {Effect::BombBomb, "play/itemBombBomb.csb", kWithTimeline, 0.f},
    {Effect::DoubleDisco, "play/itemDoubleDisco.csb", kWithTimeline, 0.f},
    {Effect::UseHammer, "play/boosterHammer.csb", kWithTimeline, 0.f},
    {Effect::HammerFinish, "play/boosterHammerFinish.csb", kWithTimeline, 0.f},
    {Effect::UseBoxingGlove, "play/boosterBoxingGlove.csb", kWithTimeline, 0.f},
    {Effect::UseAnvil, "play/boosterAnvil.csb", kWithTimeline, 0.f},
    {Effect::AnvilFinish, "play/boosterAnvilFinish.csb", kWithTimeline, kBurstSeconds},
    {Effect::WaterThrow, "particle/waterthrow.csb", kStill, kBurstSeconds},
    {Effect::Soap, "play/cellSoap.csb", kStill, kBurstSeconds},
    {Effect::Mole, "particle/mole.csb", kStill, kBurstSeconds},
    {Effect::Ice, "particle/ice.csb", kStill, kBurstSeconds},
    {Effect::Feather, "particle/feather.csb", kStill, kBurstSeconds},
    {Effect::Birdhouse, "particle/birdhouse.csb", kStill, kBurstSeconds},
    {Effect::PotionChange, "particle/potionchange.csb", kStill, kBurstSeconds},
    {Effect::StoneSmall, "particle/stoneexplosion1.csb", kStill, kBurstSeconds},
    {Effect::StoneLarge, "particle/stoneexplosion2.csb", kStill, kBurstSeconds},
    {Effect::Gift, "particle/gift.csb", kStill, kBurstSeconds},
    {Effect::Glass1, "particle/glass1.csb", kStill, kBurstSeconds},
    {Effect::Wall, "particle/wall.csb", kStill, kBurstSeconds},
    {Effect::Diamond, "particle/diamond.csb", kStill, kBurstSeconds},
    {Effect::Balloon, "particle/balloon.csb", kStill, kBurstSeconds},
    {Effect::Crate, "particle/crate.csb", kStill, kBurstSeconds},
    {Effect::CrateLayer, "particle/cratelayer.csb", kStill, kBurstSeconds},
    {Effect::Barrel, "particle/barrel.csb", kStill, kBurstSeconds},
    {Effect::Cage, "particle/cage.csb", kStill, kBurstSeconds},
    {Effect::Jelly, "particle/jelly.csb", kStill, kBurstSeconds},
    {Effect::BulbGlass, "particle/glass.csb", kStill, kBurstSeconds},
    {Effect::LampOn, "particle/lampon.csb", kStill, kBurstSeconds},
    {Effect::MetalCrate, "particle/cratemetal.csb", kStill, kBurstSeconds},
    {Effect::SolidBack, "particle/solidExplode.csb", kStill, kBurstSeconds},
    {Effect::Billboard, "particle/billboard.csb", kStill, kBurstSeconds},
    {Effect::WaterDrop, "particle/waterdrop.csb", kStill, kBurstSeconds},
    {Effect::CanBox, "particle/canbox.csb", kStill, kBurstSeconds},
    {Effect::CanToss, "particle/cantoss.csb", kStill, kBurstSeconds},
    {Effect::Honey, "particle/honey.csb", kStill, kBurstSeconds},
    {Effect::HoneyJar, "particle/honeyjar.csb", kStill, kBurstSeconds},
    {Effect::Oyster, "particle/oyster.csb", kStill, kBurstSeconds},
    {Effect::Pinata, "particle/pinata.csb", kWithTimeline, kBurstSeconds},
    {Effect::Watermelon1, "particle/watermelon1.csb", kStill, kBurstSeconds},
    {Effect::Watermelon2, "particle/watermelon2.csb", kStill, kBurstSeconds},
};

// Six files by MatchType: yellow, red, blue, green, purple, orange.
struct ColourEntry {
    ParticleLibrary::Colour family;
    const char* files[6];
    bool withTimeline;
    float minSeconds;
};

using Colour = ParticleLibrary::Colour;
constexpr ColourEntry kColours[] = {
    {Colour::Solid,
     {"particle/solidYellow.csb", "particle/solidRed.csb", "particle/solidBlue.csb", "particle/solidGreen.csb",
      "particle/solidPurple.csb", "particle/solidOrange.csb"},
     kStill,
     kBurstSeconds},
    // The whirl plays its own two animations (see showDiscoWhirl).
    {Colour::DiscoWhirl,
     {"particle/itemDiscoYellow.csb", "particle/itemDiscoRed.csb", "particle/itemDiscoBlue.csb",
      "particle/itemDiscoGreen.csb", "particle/itemDiscoPurple.csb", "particle/itemDiscoOrange.csb"},
     kWithTimeline,
     kUntilRemoved},
    {Colour::DiscoExplode,
     {"particle/discoYellowExplode.csb", "particle/discoRedExplode.csb", "particle/discoBlueExplode.csb",
      "particle/discoGreenExplode.csb", "particle/discoPurpleExplode.csb", "particle/discoOrangeExplode.csb"},
     kStill,
     kBurstSeconds},
    {Colour::EggTransform,
     {"play/cellEggYellow.csb", "play/cellEggRed.csb", "play/cellEggBlue.csb", "play/cellEggGreen.csb",
      "play/cellEggPurple.csb", "play/cellEggOrange.csb"},
     kWithTimeline,
     0.f},
    {Colour::Potion,
     {"particle/potionyellow.csb", "particle/potionred.csb", "particle/potionblue.csb", "particle/potiongreen.csb",
      "particle/potionpurple.csb", "particle/potionorange.csb"},
     kStill,
     kBurstSeconds},
    {Colour::ColoredBalloon,
     {"particle/balloon1.csb", "particle/balloon2.csb", "particle/balloon3.csb", "particle/balloon4.csb",
      "particle/balloon5.csb", "particle/balloon6.csb"},
     kStill,
     kBurstSeconds},
    {Colour::ColoredCrate,
     {"particle/crateyellow.csb", "particle/cratered.csb", "particle/crateblue.csb", "particle/crategreen.csb",
      "particle/cratepurple.csb", "particle/crateorange.csb"},
     kStill,
     kBurstSeconds},
    {Colour::ColoredCrateLayer,
     {"particle/crateyellowlayer.csb", "particle/crateredlayer.csb", "particle/cratebluelayer.csb",
      "particle/crategreenlayer.csb", "particle/cratepurplelayer.csb", "particle/crateorangelayer.csb"},
     kStill,
     kBurstSeconds},
    {Colour::SodaBottle,
     {"particle/sodabottle_yellow.csb", "particle/sodabottle_red.csb", "particle/sodabottle_blue.csb",
      "particle/sodabottle_green.csb", "particle/sodabottle_purple.csb", "particle/sodabottle_orange.csb"},
     kStill,
     kBurstSeconds},
    {Colour::EasterEgg,
     {"particle/eggyellow.csb", "particle/eggred.csb", "particle/eggblue.csb", "particle/egggreen.csb",
      "particle/eggpurple.csb", "particle/eggorange.csb"},
     kStill,
     kBurstSeconds},
};

// The tables are indexed by their enums; an entry out of place would play another effect.
constexpr bool InEnumOrder() {
    for (size_t i = 0; i < std::size(kEffects); ++i) {
        if (static_cast<size_t>(kEffects[i].effect) != i) return false;
    }
    for (size_t i = 0; i < std::size(kColours); ++i) {
        if (static_cast<size_t>(kColours[i].family) != i) return false;
    }
    return std::size(kEffects) == static_cast<size_t>(Effect::Watermelon2) + 1 &&
           std::size(kColours) == static_cast<size_t>(Colour::EasterEgg) + 1;
}
static_assert(InEnumOrder(), "effect tables must list every effect in enum order");

// The animated layouts obstacle items copy for their own display.
constexpr const char* kModels[] = {
    "play/cellDuck1.csb",        "play/cellDuck2.csb",        "play/cellDuck3.csb",         "play/cellDuck4.csb",
    "play/cellDuck5.csb",        "play/cellOyster.csb",       "play/cellFish.csb",          "play/cellDiamond.csb",
    "play/cellPump.csb",         "play/cellMole.csb",         "play/cellPenguin.csb",       "play/cellGiantDuck.csb",
    "play/cellBirdHouse.csb",    "play/cellPotion.csb",       "play/cellHanoi.csb",         "play/cellGift.csb",
    "play/cellUfo.csb",          "play/cellWall.csb",         "play/cellBlasterYellow.csb", "play/cellBlasterRed.csb",
    "play/cellBlasterBlue.csb",  "play/cellBlasterGreen.csb", "play/cellBlasterPurple.csb", "play/cellGiantPinata1.csb",
    "play/cellGiantPinata2.csb", "play/cellGiantPinata3.csb",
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

void ParticleLibrary::cleanUp() { Instance().reset(); }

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
    for (const ColourEntry& family : kColours) {
        for (const char* file : family.files) LoadTemplate(file);
    }
    for (const EffectEntry& effect : kEffects) LoadTemplate(effect.file);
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

engine::Node* ParticleLibrary::showParticle(engine::Node* node, engine::Timeline* timeline, engine::Vec2 position,
                                            float minSeconds) {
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
    copy->runAction(engine::Sequence::create(engine::DelayTime::create(minSeconds), engine::RemoveSelf::create()));
    return copy.get();
}

engine::Node* ParticleLibrary::showParticle(engine::Node* templateNode, engine::Vec2 position, float minSeconds) {
    return showParticle(templateNode, nullptr, position, minSeconds);
}

engine::Node* ParticleLibrary::Play(const std::string& file, bool withTimeline, engine::Vec2 position,
                                    float minSeconds) {
    const Template* effect = getTemplate(file);
    if (!effect) return nullptr;
    return showParticle(effect->node.get(), withTimeline ? effect->timeline.get() : nullptr, position, minSeconds);
}

engine::Node* ParticleLibrary::play(Effect effect, engine::Vec2 position) {
    const EffectEntry& entry = kEffects[static_cast<size_t>(effect)];
    return Play(entry.file, entry.withTimeline, position, entry.minSeconds);
}

engine::Node* ParticleLibrary::play(Colour family, MatchType colour, engine::Vec2 position) {
    const ColourEntry& entry = kColours[static_cast<size_t>(family)];
    return Play(ByColour(family, colour), entry.withTimeline, position, entry.minSeconds);
}

std::string ParticleLibrary::ByColour(Colour family, MatchType colour) {
    if (!IsCubeColor(colour)) return {};
    return kColours[static_cast<size_t>(family)].files[MatchTypeIndex(colour)];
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
    engine::LayoutLoadResult copy{cloneNodeForNodeModel(*model->node),
                                  model->timeline ? model->timeline->copy() : engine::Timeline::create(nullptr)};
    copy.root->runAction(copy.timeline);
    return copy;
}

// ---- effects with their own steps ----

engine::Node* ParticleLibrary::showComboHint(engine::Vec2 position) {
    engine::Node* glow = play(Effect::Mixable, position - engine::Vec2{0.f, kComboHintDrop});
    if (glow) glow->setLocalZOrder(kComboHintDrawOrder);
    return glow;
}

engine::Node* ParticleLibrary::showDiscoWhirl(MatchType colour, engine::Vec2 position) {
    const Template* whirl = getTemplate(ByColour(Colour::DiscoWhirl, colour));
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

engine::Node* ParticleLibrary::showFishBubble(int facing, engine::Vec2 position) {
    engine::Node* spray = play(Effect::WaterThrow, position);
    if (spray) spray->setScaleX(facing == 1 ? -1.f : 1.f);
    return spray;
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

// ---- particle templates ----

engine::Ptr<engine::ParticleSystem> ParticleLibrary::createRocketTrail() const {
    engine::Ptr<engine::ParticleSystem> fire = cloneParticle(*rocketFire);
    fire->addChild(cloneParticle(*rocketStars));
    return fire;
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneDiscoRay() const { return cloneParticle(*discoRay); }

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneDiscoCellPoint() const {
    return cloneParticle(*discoCellPoint);
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneBonusTrail() const { return cloneParticle(*bonusTrail); }
