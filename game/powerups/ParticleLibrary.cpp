/*
 * Keeps one set of board effects in memory and puts short-lived copies of them on the active
 * board. Constant tables tie each effect to its file, its playing mode, its shortest stay and the
 * item kind that needs it. The first access fills the template map from these tables, filtered by
 * kind, and loads the particle systems. A table effect then goes from its entry through Play,
 * which loads a file still absent, to showParticle, which copies the node, attaches a timeline
 * copy and schedules removal. The disco whirl, tower debris, obstacle models and particle clones
 * skip that path, so they rely on what the first access loaded and have their own rules for
 * removal.
 */
#include "game/powerups/ParticleLibrary.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/actions/Actions.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardInPlay.h"
#include "game/board/BoardLevel.h"
#include "game/services/LevelSlot.h"

namespace {

// A floor, not a fixed length: an effect with a longer animation stays until that ends.
constexpr float kBurstSeconds = 3.f;
// Still a finite delay, about 27.8 hours, so the ordinary removal step can be scheduled for
// effects that their holder takes away.
constexpr float kUntilRemoved = 99999.9f;
// Stands in when a timeline reports no positive frame rate, which would otherwise be divided by.
constexpr float kDefaultFrameRate = 60.f;

constexpr bool kWithTimeline = true;
constexpr bool kStill = false;  // the copy shows the template's first look only

// Who plays an effect: the library's own (cubes, power-ups, combos) are
// always preloaded, a kind's only when the kind is built; the boosters'
// load when first played.
using K = ItemType;
constexpr ItemType kOwn = ItemType::None;
// Must be tested before the kind filter is asked, since the value names no item kind.
constexpr ItemType kBoosters = static_cast<ItemType>(-1);  // not an item kind

// One row per single-file effect. A minSeconds of 0 leaves the stay to the animation alone, so
// such a row needs its timeline; if its file is missing, the empty node is removed after a zero
// delay.
struct EffectEntry {
    ParticleLibrary::Effect effect;
    const char* file;
    bool withTimeline;
    float minSeconds;
    ItemType owner;
};

using Effect = ParticleLibrary::Effect;
// play() uses the enum value as the index here without a search, so a new effect takes the same
// position in the enum and in this table.
constexpr EffectEntry kEffects[] = {
    {Effect::GoalStar, "particle/goalStar.csb", kWithTimeline, kBurstSeconds, kOwn},
    {Effect::Mixable, "particle/itemMixable.csb", kStill, kUntilRemoved, kOwn},
    {Effect::DiscoSuction, "particle/itemDiscoBeforeExplode.csb", kWithTimeline, kBurstSeconds, kOwn},
    {Effect::DiscoExplodeFlash, "particle/itemDiscoExplode.csb", kWithTimeline, kBurstSeconds, kOwn},
    {Effect::Bomb, "particle/itemBomb.csb", kWithTimeline, kBurstSeconds, kOwn},
    {Effect::RocketBombMix, "particle/itemRocketBombMix.csb", kWithTimeline, 0.f, kOwn},
    {Effect::RocketBombExplode, "particle/itemRocketBombExplode.csb", kWithTimeline, 0.f, kOwn},
    {Effect::BombBomb, "play/itemBombBomb.csb", kWithTimeline, 0.f, kOwn},
    {Effect::DoubleDisco, "play/itemDoubleDisco.csb", kWithTimeline, 0.f, kOwn},
    {Effect::UseHammer, "play/boosterHammer.csb", kWithTimeline, 0.f, kBoosters},
    {Effect::HammerFinish, "play/boosterHammerFinish.csb", kWithTimeline, 0.f, kBoosters},
    {Effect::UseBoxingGlove, "play/boosterBoxingGlove.csb", kWithTimeline, 0.f, kBoosters},
    {Effect::UseAnvil, "play/boosterAnvil.csb", kWithTimeline, 0.f, kBoosters},
    {Effect::AnvilFinish, "play/boosterAnvilFinish.csb", kWithTimeline, kBurstSeconds, kBoosters},
    {Effect::WaterThrow, "particle/waterthrow.csb", kStill, kBurstSeconds, K::Fish},
    {Effect::Soap, "play/cellSoap.csb", kStill, kBurstSeconds, K::Soap},
    {Effect::Mole, "particle/mole.csb", kStill, kBurstSeconds, K::Mole},
    {Effect::Ice, "particle/ice.csb", kStill, kBurstSeconds, K::Penguin},
    {Effect::Feather, "particle/feather.csb", kStill, kBurstSeconds, K::BirdHouse},
    {Effect::Birdhouse, "particle/birdhouse.csb", kStill, kBurstSeconds, K::BirdHouse},
    {Effect::PotionChange, "particle/potionchange.csb", kStill, kBurstSeconds, K::Potion},
    {Effect::StoneSmall, "particle/stoneexplosion1.csb", kStill, kBurstSeconds, K::Stone},
    {Effect::StoneLarge, "particle/stoneexplosion2.csb", kStill, kBurstSeconds, K::Stone},
    {Effect::Gift, "particle/gift.csb", kStill, kBurstSeconds, K::Gift},
    {Effect::Glass1, "particle/glass1.csb", kStill, kBurstSeconds, K::Gift},
    {Effect::Wall, "particle/wall.csb", kStill, kBurstSeconds, K::Wall},
    {Effect::Diamond, "particle/diamond.csb", kStill, kBurstSeconds, K::Diamond},
    {Effect::Balloon, "particle/balloon.csb", kStill, kBurstSeconds, K::Balloon},
    {Effect::Crate, "particle/crate.csb", kStill, kBurstSeconds, K::Crate},
    {Effect::CrateLayer, "particle/cratelayer.csb", kStill, kBurstSeconds, K::Crate},
    {Effect::Barrel, "particle/barrel.csb", kStill, kBurstSeconds, K::Barrel},
    {Effect::Cage, "particle/cage.csb", kStill, kBurstSeconds, K::Frame},
    {Effect::Jelly, "particle/jelly.csb", kStill, kBurstSeconds, K::Jelly},
    {Effect::BulbGlass, "particle/glass.csb", kStill, kBurstSeconds, K::LightBulb},
    {Effect::LampOn, "particle/lampon.csb", kStill, kBurstSeconds, K::LightBulb},
    {Effect::MetalCrate, "particle/cratemetal.csb", kStill, kBurstSeconds, K::MetalCrate},
    {Effect::SolidBack, "particle/solidExplode.csb", kStill, kBurstSeconds, kOwn},
    {Effect::Billboard, "particle/billboard.csb", kStill, kBurstSeconds, K::Billboard},
    {Effect::WaterDrop, "particle/waterdrop.csb", kStill, kBurstSeconds, K::Bubble},
    {Effect::CanBox, "particle/canbox.csb", kStill, kBurstSeconds, K::CanToss},
    {Effect::CanToss, "particle/cantoss.csb", kStill, kBurstSeconds, K::CanToss},
    {Effect::Honey, "particle/honey.csb", kStill, kBurstSeconds, K::Honey},
    {Effect::HoneyJar, "particle/honeyjar.csb", kStill, kBurstSeconds, K::Honey},
    {Effect::Oyster, "particle/oyster.csb", kStill, kBurstSeconds, K::Oyster},
    {Effect::Pinata, "particle/pinata.csb", kWithTimeline, kBurstSeconds, K::Pinata},
    {Effect::Watermelon1, "particle/watermelon1.csb", kStill, kBurstSeconds, K::Watermelon},
    {Effect::Watermelon2, "particle/watermelon2.csb", kStill, kBurstSeconds, K::Watermelon},
};

// Six files by MatchType: yellow, red, blue, green, purple, orange.
struct ColourEntry {
    // Matched against the enum order at compile time. The order of the six files within a row is
    // not part of that check, so keep it by hand: ByColour picks the file by colour index.
    ParticleLibrary::Colour family;
    const char* files[6];
    bool withTimeline;
    float minSeconds;
    ItemType owner;
};

using Colour = ParticleLibrary::Colour;
// A row needs all six files, because init() walks the whole array and turns each pointer into a
// string.
constexpr ColourEntry kColours[] = {
    {Colour::Solid,
     {"particle/solidYellow.csb", "particle/solidRed.csb", "particle/solidBlue.csb", "particle/solidGreen.csb",
      "particle/solidPurple.csb", "particle/solidOrange.csb"},
     kStill,
     kBurstSeconds,
     kOwn},
    // The whirl plays its own two animations (see showDiscoWhirl).
    {Colour::DiscoWhirl,
     {"particle/itemDiscoYellow.csb", "particle/itemDiscoRed.csb", "particle/itemDiscoBlue.csb",
      "particle/itemDiscoGreen.csb", "particle/itemDiscoPurple.csb", "particle/itemDiscoOrange.csb"},
     kWithTimeline,
     kUntilRemoved,
     kOwn},
    {Colour::DiscoExplode,
     {"particle/discoYellowExplode.csb", "particle/discoRedExplode.csb", "particle/discoBlueExplode.csb",
      "particle/discoGreenExplode.csb", "particle/discoPurpleExplode.csb", "particle/discoOrangeExplode.csb"},
     kStill,
     kBurstSeconds,
     kOwn},
    {Colour::EggTransform,
     {"play/cellEggYellow.csb", "play/cellEggRed.csb", "play/cellEggBlue.csb", "play/cellEggGreen.csb",
      "play/cellEggPurple.csb", "play/cellEggOrange.csb"},
     kWithTimeline,
     0.f,
     K::EasterEgg},
    {Colour::Potion,
     {"particle/potionyellow.csb", "particle/potionred.csb", "particle/potionblue.csb", "particle/potiongreen.csb",
      "particle/potionpurple.csb", "particle/potionorange.csb"},
     kStill,
     kBurstSeconds,
     K::Potion},
    {Colour::ColoredBalloon,
     {"particle/balloon1.csb", "particle/balloon2.csb", "particle/balloon3.csb", "particle/balloon4.csb",
      "particle/balloon5.csb", "particle/balloon6.csb"},
     kStill,
     kBurstSeconds,
     K::ColoredBalloon},
    {Colour::ColoredCrate,
     {"particle/crateyellow.csb", "particle/cratered.csb", "particle/crateblue.csb", "particle/crategreen.csb",
      "particle/cratepurple.csb", "particle/crateorange.csb"},
     kStill,
     kBurstSeconds,
     K::ColoredCrate},
    {Colour::ColoredCrateLayer,
     {"particle/crateyellowlayer.csb", "particle/crateredlayer.csb", "particle/cratebluelayer.csb",
      "particle/crategreenlayer.csb", "particle/cratepurplelayer.csb", "particle/crateorangelayer.csb"},
     kStill,
     kBurstSeconds,
     K::ColoredCrate},
    {Colour::SodaBottle,
     {"particle/sodabottle_yellow.csb", "particle/sodabottle_red.csb", "particle/sodabottle_blue.csb",
      "particle/sodabottle_green.csb", "particle/sodabottle_purple.csb", "particle/sodabottle_orange.csb"},
     kStill,
     kBurstSeconds,
     K::Soda},
    {Colour::EasterEgg,
     {"particle/eggyellow.csb", "particle/eggred.csb", "particle/eggblue.csb", "particle/egggreen.csb",
      "particle/eggpurple.csb", "particle/eggorange.csb"},
     kStill,
     kBurstSeconds,
     K::EasterEgg},
};

// The tables are indexed by their enums; an entry out of place would play another effect.
constexpr bool InEnumOrder() {
    // Compares each row's enum value with its position, so two swapped rows stop the build.
    for (size_t i = 0; i < std::size(kEffects); ++i) {
        if (static_cast<size_t>(kEffects[i].effect) != i) return false;
    }
    for (size_t i = 0; i < std::size(kColours); ++i) {
        if (static_cast<size_t>(kColours[i].family) != i) return false;
    }
    // The loops can't notice rows missing at the end, so the sizes are compared too: Watermelon2
    // has value 46, which calls for 47 rows, and EasterEgg has value 9, which calls for 10. When
    // an enumerator is added after either of these, name the new last one here.
    return std::size(kEffects) == static_cast<size_t>(Effect::Watermelon2) + 1 &&
           std::size(kColours) == static_cast<size_t>(Colour::EasterEgg) + 1;
}
static_assert(InEnumOrder(), "effect tables must list every effect in enum order");

// The animated layouts obstacle items copy for their own display, by kind.
struct ModelEntry {
    // Passed to copyModel() by name, so the text must match exactly what the caller asks for.
    const char* file;
    ItemType owner;
};

// Only init() loads these. Order doesn't matter, but a model whose kind the filter refused stays
// out of the map and copyModel() returns a null root for it.
constexpr ModelEntry kModels[] = {
    {"play/cellDuck1.csb", K::Duck},
    {"play/cellDuck2.csb", K::Duck},
    {"play/cellDuck3.csb", K::Duck},
    {"play/cellDuck4.csb", K::Duck},
    {"play/cellDuck5.csb", K::Duck},
    {"play/cellOyster.csb", K::Oyster},
    {"play/cellFish.csb", K::Fish},
    {"play/cellDiamond.csb", K::Diamond},
    {"play/cellPump.csb", K::BalloonGenerator},
    {"play/cellMole.csb", K::Mole},
    {"play/cellPenguin.csb", K::Penguin},
    {"play/cellGiantDuck.csb", K::GiantDuck},
    {"play/cellBirdHouse.csb", K::BirdHouse},
    {"play/cellPotion.csb", K::Potion},
    {"play/cellHanoi.csb", K::Hanoi},
    {"play/cellGift.csb", K::Gift},
    {"play/cellUfo.csb", K::Ufo},
    {"play/cellWall.csb", K::Wall},
    {"play/cellBlasterYellow.csb", K::Blaster},
    {"play/cellBlasterRed.csb", K::Blaster},
    {"play/cellBlasterBlue.csb", K::Blaster},
    {"play/cellBlasterGreen.csb", K::Blaster},
    {"play/cellBlasterPurple.csb", K::Blaster},
    {"play/cellGiantPinata1.csb", K::GiantPinata},
    {"play/cellGiantPinata2.csb", K::GiantPinata},
    {"play/cellGiantPinata3.csb", K::GiantPinata},
};

// The position is the layer index that explodeHanoi() takes, so index 2 plays hanoi3.plist.
constexpr const char* kHanoiFiles[ParticleLibrary::kHanoiLayers] = {
    "particle/hanoi/hanoi1.plist", "particle/hanoi/hanoi2.plist", "particle/hanoi/hanoi3.plist",
    "particle/hanoi/hanoi4.plist"};

}  // namespace

// The way in for callers: it makes sure the templates exist before a method runs, which the
// unguarded particle clones depend on. The preload filter has to be set before the first call.
ParticleLibrary& ParticleLibrary::getInstance() {
    ParticleLibrary& library = LevelSlot<ParticleLibrary>::Get("ParticleLibrary");
    library.init();  // nothing once loaded
    return library;
}

// Pointers from getTemplate() and references from getInstance() must not be kept beyond this call.
void ParticleLibrary::cleanUp() { LevelSlot<ParticleLibrary>::Drop(); }

// Loads a file at most once. The map entry is made before the load, so a missing file is
// remembered as an empty node and is not tried again on every play.
void ParticleLibrary::LoadTemplate(const std::string& file) {
    if (templates.count(file)) return;
    Template& entry = templates[file];
    entry.file = file;
    engine::LayoutLoadResult loaded = engine::LayoutLoader::load(file);
    if (!loaded.root) {
        // The loader has logged the file once; copies of an empty node keep callers' timing.
        entry.node = engine::Node::create();
        // Named like a loaded template, so a copy can be recognised by its file either way. The
        // timeline stays null and `loaded` stays false.
        entry.node->setName(file);
        return;
    }
    // Templates never play: their copies get the timeline. Cleaning up takes
    // the loader's running timeline off the template tree.
    loaded.root->cleanup();
    loaded.root->setName(file);
    entry.node = loaded.root;
    // Kept apart from the node and used only as a source for copies, so plays that overlap each
    // have their own frame position.
    entry.timeline = loaded.timeline;
    entry.loaded = true;
}

// The result is used without a null test: a missing file has to yield a silent system, not a null
// pointer.
engine::Ptr<engine::ParticleSystem> ParticleLibrary::LoadParticle(const std::string& file) {
    engine::Ptr<engine::ParticleSystem> system = engine::ParticleSystem::create(file);
    system->setName(file);
    return system;
}

// A static inside the function is built on first use, so the filter can be set before any library
// exists. It is not part of the instance, and cleanUp() leaves it in place.
ParticleLibrary::KindFilter& ParticleLibrary::PreloadedKinds() {
    static KindFilter filter;
    return filter;
}

// Affects only later loading: templates already in the map stay, and refused ones are not fetched.
// An empty filter means every item kind is wanted.
void ParticleLibrary::SetPreloadedKinds(KindFilter filter) { PreloadedKinds() = std::move(filter); }

// Settles the two special owners before the filter sees them. With no filter set, a kind such as
// Duck gives true while the boosters still give false.
bool ParticleLibrary::Preloads(ItemType owner) {
    if (owner == kOwn) return true;
    if (owner == kBoosters) return false;
    const KindFilter& filter = PreloadedKinds();
    return !filter || filter(owner);
}

void ParticleLibrary::init() {
    // The library's own rows load under any filter, and even a missing file leaves an entry, so
    // after one run the map can't be empty and this test is enough to stop a second run.
    if (!templates.empty()) return;
    for (const ColourEntry& family : kColours) {
        if (!Preloads(family.owner)) continue;
        for (const char* file : family.files) LoadTemplate(file);
    }
    for (const EffectEntry& effect : kEffects) {
        if (Preloads(effect.owner)) LoadTemplate(effect.file);
    }
    // Last chance for the models: unlike table effects, they have no load on first use.
    for (const ModelEntry& model : kModels) {
        if (Preloads(model.owner)) LoadTemplate(model.file);
    }

    // The particle files load whatever the filter says, so the clone methods can dereference them
    // without a test.
    rocketFire = LoadParticle(kRocketFireFile);
    rocketStars = LoadParticle(kRocketStarsFile);
    discoRay = LoadParticle(kDiscoRayFile);
    discoCellPoint = LoadParticle(kDiscoCellPointFile);
    bonusTrail = LoadParticle(kBonusTrailFile);
    // Appends, so running this twice would double the list and let explodeHanoi() accept indexes
    // above 3. The early return at the top prevents that.
    for (const char* file : kHanoiFiles) hanoiDebris.push_back(LoadParticle(file));
}

// Looked up anew for each effect, so nothing here holds on to the board node of a level that has
// ended.
engine::Node* ParticleLibrary::EffectLayer() {
    BoardLevel* level = BoardInPlay::Level();
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    return builder ? builder->get_BoardNode() : nullptr;
}

// ---- playing ----

float ParticleLibrary::EffectSeconds(const engine::Timeline& timeline) {
    const float speed = timeline.getTimeSpeed();
    // Also keeps the division below from dividing by zero.
    if (speed <= 0.f) return 0.f;  // a timeline that never advances adds no length
    const float frameRate = timeline.getFrameRate() > 0.f ? timeline.getFrameRate() : kDefaultFrameRate;
    // Frames over rate gives seconds, and speed shortens them: 90 frames at 60 per second and
    // speed 1.5 take 90 / 60 / 1.5 = 1 second.
    return static_cast<float>(timeline.getDuration()) / frameRate / speed;
}

// The shared last step of the table effects. The returned pointer is borrowed: the board node
// holds the copy, and the pointer goes stale once the removal below has run, so a caller that
// keeps it must allow for that.
engine::Node* ParticleLibrary::showParticle(engine::Node* node, engine::Timeline* timeline, engine::Vec2 position,
                                            float minSeconds) {
    engine::Node* layer = EffectLayer();
    // Checked before copying, so without a board nothing is cloned or scheduled.
    if (!node || !layer) return nullptr;
    engine::Ptr<engine::Node> copy = cloneNodeForParticleModel(*node);
    copy->setPosition(position);
    layer->addChild(copy, kParticleDrawOrder);
    if (timeline) {
        // Each play needs its own timeline, because the template's is shared by all copies of this
        // effect.
        engine::Ptr<engine::Timeline> animation = timeline->copy();
        copy->runAction(animation);
        animation->gotoFrameAndPlay(0, false);
        // The longer of the two wins: with a floor of 3 seconds, a 1-second animation stays 3 and
        // a 5-second one stays 5; with a floor of 0 the 1-second animation stays 1.
        minSeconds = std::max(minSeconds, EffectSeconds(*animation));
    }
    // Runs on the copy itself, so if the holder removes the copy earlier with cleanup, the pending
    // removal goes with it.
    copy->runAction(engine::Sequence::create(engine::DelayTime::create(minSeconds), engine::RemoveSelf::create()));
    return copy.get();
}

// For nodes without an animation: the stay is exactly minSeconds.
engine::Node* ParticleLibrary::showParticle(engine::Node* templateNode, engine::Vec2 position, float minSeconds) {
    return showParticle(templateNode, nullptr, position, minSeconds);
}

engine::Node* ParticleLibrary::Play(const std::string& file, bool withTimeline, engine::Vec2 position,
                                    float minSeconds) {
    // ByColour() answers with an empty name for a colour that is no cube colour. Stopping here
    // keeps such a name from being loaded and stored as a template.
    if (file.empty()) return nullptr;
    LoadTemplate(file);  // an effect that was not preloaded loads when first played
    const Template* effect = getTemplate(file);
    if (!effect) return nullptr;
    // A still effect passes no timeline even when its file has one, so its stay comes from
    // minSeconds alone.
    return showParticle(effect->node.get(), withTimeline ? effect->timeline.get() : nullptr, position, minSeconds);
}

engine::Node* ParticleLibrary::play(Effect effect, engine::Vec2 position) {
    // No range check: the value must be a real enumerator, for which the compile-time check
    // guarantees a row.
    const EffectEntry& entry = kEffects[static_cast<size_t>(effect)];
    return Play(entry.file, entry.withTimeline, position, entry.minSeconds);
}

engine::Node* ParticleLibrary::play(Colour family, MatchType colour, engine::Vec2 position) {
    const ColourEntry& entry = kColours[static_cast<size_t>(family)];
    return Play(ByColour(family, colour), entry.withTimeline, position, entry.minSeconds);
}

std::string ParticleLibrary::ByColour(Colour family, MatchType colour) {
    // Guards the array access below: only six files exist, indexed 0 to 5. Blue has index 2, so
    // the Solid family gives "particle/solidBlue.csb".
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

// Relies on clone() returning the same kind of node as its source, which makes the cast valid.
engine::Ptr<engine::Sprite> ParticleLibrary::cloneSprite(const engine::Sprite& source) {
    return engine::ptr_cast<engine::Sprite>(source.clone());
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneParticle(const engine::ParticleSystem& source) {
    engine::Ptr<engine::ParticleSystem> copy = engine::ptr_cast<engine::ParticleSystem>(source.clone());
    // The holder of a clone decides when it goes. With the flag on, a system that finished would
    // leave the tree while its holder still counted on it.
    copy->setAutoRemoveOnFinish(false);
    return copy;
}

// ---- templates ----

const ParticleLibrary::Template* ParticleLibrary::getTemplate(const std::string& file) const {
    // Only looks, never loads. The pointer refers to the map's own entry, and a std::map keeps its
    // entries in place when others are added, so later loads don't invalidate it.
    const auto it = templates.find(file);
    return it == templates.end() ? nullptr : &it->second;
}

// Sorted by name, as the map is. Files that failed to load are listed too, so check `loaded` to
// tell them apart.
std::vector<std::string> ParticleLibrary::templateFiles() const {
    std::vector<std::string> files;
    for (const auto& [file, entry] : templates) files.push_back(file);
    return files;
}

// An unknown file gives an empty result; a known but missing one gives an empty node with an empty
// timeline. So a caller that has tested the root can use the timeline without a second test.
engine::LayoutLoadResult ParticleLibrary::copyModel(const std::string& file) const {
    const Template* model = getTemplate(file);
    if (!model) return {};
    engine::LayoutLoadResult copy{cloneNodeForNodeModel(*model->node),
                                  model->timeline ? model->timeline->copy() : engine::Timeline::create(nullptr)};
    // Only attaches the timeline to the copy. The caller picks the animation and starts it.
    copy.root->runAction(copy.timeline);
    return copy;
}

// ---- effects with their own steps ----

engine::Node* ParticleLibrary::showComboHint(engine::Vec2 position) {
    // The drop is taken off y: a position of (50, 100) puts the glow at (50, 95).
    engine::Node* glow = play(Effect::Mixable, position - engine::Vec2{0.f, kComboHintDrop});
    // play() has added the glow at order 400; lowering it to 300 draws it behind the other
    // effects. It is null when there is no board.
    if (glow) glow->setLocalZOrder(kComboHintDrawOrder);
    return glow;
}

// Builds the copy itself instead of going through Play(), because two animations have to be
// chained. No removal is scheduled here, and the row's timeline flag and shortest stay are not
// read, so the holder of the returned node must remove it.
engine::Node* ParticleLibrary::showDiscoWhirl(MatchType colour, engine::Vec2 position) {
    // Counts on init() having loaded the whirls, which belong to the library's own effects. A
    // colour outside the six gives an empty name, finds no template and ends in nullptr.
    const Template* whirl = getTemplate(ByColour(Colour::DiscoWhirl, colour));
    engine::Node* layer = EffectLayer();
    if (!whirl || !layer) return nullptr;
    engine::Ptr<engine::Node> copy = cloneNodeForParticleModel(*whirl->node);
    copy->setPosition(position);
    layer->addChild(copy, kParticleDrawOrder);
    // A missing file still gives the caller a node to keep and remove, only without animation.
    if (!whirl->timeline) return copy.get();
    engine::Ptr<engine::Timeline> animation = whirl->timeline->copy();
    copy->runAction(animation);
    // A raw pointer: the timeline owns this callback.
    engine::Timeline* spin = animation.get();
    // Set before "start" plays, so its end can't be missed. Capturing the counted pointer instead
    // would make the timeline hold itself and never be freed.
    animation->setAnimationEndCallback("start", [spin] { spin->play("cycle", true); });
    animation->play("start", false);
    return copy.get();
}

engine::Node* ParticleLibrary::showFishBubble(int facing, engine::Vec2 position) {
    engine::Node* spray = play(Effect::WaterThrow, position);
    // Sets the horizontal scale outright, replacing the template's own: facing 1 gives -1, which
    // mirrors the spray, and any other value gives 1.
    if (spray) spray->setScaleX(facing == 1 ? -1.f : 1.f);
    return spray;
}

engine::Node* ParticleLibrary::explodeHanoi(engine::Vec2 position, int index) {
    engine::Node* layer = EffectLayer();
    // The list is filled from the four layer files, so indexes 0 to 3 pass. The sign is tested
    // before the index is cast to an unsigned type.
    if (!layer || index < 0 || index >= static_cast<int>(hanoiDebris.size())) return nullptr;
    engine::Ptr<engine::ParticleSystem> debris = cloneParticle(*hanoiDebris[static_cast<size_t>(index)]);
    // cloneParticle() has switched this off, and no timed removal is scheduled here, so without
    // this line the finished debris would stay on the board.
    debris->setAutoRemoveOnFinish(true);
    debris->setPosition(position);
    layer->addChild(debris, kParticleDrawOrder);
    return debris.get();
}

// ---- particle templates ----

engine::Ptr<engine::ParticleSystem> ParticleLibrary::createRocketTrail() const {
    engine::Ptr<engine::ParticleSystem> fire = cloneParticle(*rocketFire);
    // As a child, the stars move with the fire and leave the tree with it, so the caller handles
    // one node.
    fire->addChild(cloneParticle(*rocketStars));
    return fire;
}

// As with the other clones here, the caller receives the only reference: the system goes away with
// that pointer unless it has been added to a node.
engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneDiscoRay() const { return cloneParticle(*discoRay); }

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneDiscoCellPoint() const {
    return cloneParticle(*discoCellPoint);
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneBonusTrail() const { return cloneParticle(*bonusTrail); }
