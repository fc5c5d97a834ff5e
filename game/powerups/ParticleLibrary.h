#pragma once
// The board's effect templates, loaded once and played as copies at board
// positions. Game code never loads an effect file itself; it calls a named
// operation here.
//
// Templates are layout files (a node tree and its timeline) and particle
// files. A layout that is missing plays as an empty node named after its
// file (logged once), so callers that keep or time an effect behave the
// same; a missing particle file gives a system that emits nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "game/board/ItemType.h"
#include "game/board/MatchType.h"

template <class T>
class LevelSlot;

class ParticleLibrary {
public:
    static constexpr int kParticleDrawOrder = 400;
    static constexpr int kComboHintDrawOrder = 300;
    static constexpr float kComboHintDrop = 5.f;  // the glow sits this far below the item

    // A layout template: its node tree and its timeline (none when the file is missing).
    struct Template {
        std::string file;
        engine::Ptr<engine::Node> node;
        engine::Ptr<engine::Timeline> timeline;
        bool loaded = false;
    };

    static ParticleLibrary& getInstance();
    // Releases the templates and the singleton.
    static void cleanUp();

    // Loads every template of the library's own effects and of the kinds
    // the filter wants (every kind without one); a second call does
    // nothing. Other templates load when first played, so kinds that are
    // not built yet never ask for their files.
    void init();
    using KindFilter = std::function<bool(ItemType)>;
    // Set before the library is first used (the program passes the built kinds).
    static void SetPreloadedKinds(KindFilter filter);

    // The node effects are added to (the board node of the active level);
    // none without a level.
    static engine::Node* EffectLayer();

    // Plays a copy of `node` on the board node at drawing order 400 and the
    // position. With a timeline, a copy of it plays once from frame 0 on the
    // copy and the copy stays at least as long as the animation. The copy
    // is removed after that; none without a board or template.
    engine::Node* showParticle(engine::Node* node, engine::Timeline* timeline, engine::Vec2 position, float minSeconds);
    engine::Node* showParticle(engine::Node* templateNode, engine::Vec2 position, float minSeconds);
    // How long an animation of `timeline` from frame 0 to its end takes.
    static float EffectSeconds(const engine::Timeline& timeline);

    // ---- copies ----
    // A deep copy of a template: the same kind of node with its properties,
    // user text (extension data) and components, its children copied alike.
    static engine::Ptr<engine::Node> cloneNodeForParticleModel(const engine::Node& source);
    // Obstacle models are copied the same way.
    static engine::Ptr<engine::Node> cloneNodeForNodeModel(const engine::Node& source);
    static engine::Ptr<engine::Sprite> cloneSprite(const engine::Sprite& source);
    // A new system with every setting of the template, not removed when it finishes.
    static engine::Ptr<engine::ParticleSystem> cloneParticle(const engine::ParticleSystem& source);

    // ---- templates ----
    // nullptr for a file the catalogue does not hold.
    const Template* getTemplate(const std::string& file) const;
    // Every layout the catalogue holds, by file name.
    std::vector<std::string> templateFiles() const;
    // A copy of an obstacle model (or any template) with a copy of its
    // timeline already running on it, not yet playing; root null for a
    // file the catalogue does not hold.
    engine::LayoutLoadResult copyModel(const std::string& file) const;

    // ---- effects by table ----
    // The single-file effects and the colour families (six files by cube
    // colour). Each has one entry in the effect table: its file, whether its
    // timeline runs, how long its copy stays at least. The named operations
    // below play one entry each.
    enum class Effect {
        GoalStar,
        Mixable,
        DiscoSuction,
        DiscoExplodeFlash,
        Bomb,
        RocketBombMix,
        RocketBombExplode,
        BombBomb,
        DoubleDisco,
        UseHammer,
        HammerFinish,
        UseBoxingGlove,
        UseAnvil,
        AnvilFinish,
        WaterThrow,
        Soap,
        Mole,
        Ice,
        Feather,
        Birdhouse,
        PotionChange,
        StoneSmall,
        StoneLarge,
        Gift,
        Glass1,
        Wall,
        Diamond,
        Balloon,
        Crate,
        CrateLayer,
        Barrel,
        Cage,
        Jelly,
        BulbGlass,
        LampOn,
        MetalCrate,
        SolidBack,
        Billboard,
        WaterDrop,
        CanBox,
        CanToss,
        Honey,
        HoneyJar,
        Oyster,
        Pinata,
        Watermelon1,
        Watermelon2
    };
    enum class Colour {
        Solid,
        DiscoWhirl,
        DiscoExplode,
        EggTransform,
        Potion,
        ColoredBalloon,
        ColoredCrate,
        ColoredCrateLayer,
        SodaBottle,
        EasterEgg
    };
    engine::Node* play(Effect effect, engine::Vec2 position);
    // None for a colour outside 0..5.
    engine::Node* play(Colour family, MatchType colour, engine::Vec2 position);

    // ---- cubes and bubbles ----
    // Cube burst of a cube kind (12..17); nothing for other kinds.
    engine::Node* explodeSolid(ItemType kind, engine::Vec2 position) {
        return play(Colour::Solid, ItemTypeAsMatchType(kind), position);
    }
    engine::Node* explodeBubble(engine::Vec2 position) { return play(Effect::WaterDrop, position); }

    // ---- power-ups, combos, boosters ----
    engine::Node* createSpecialItem(engine::Vec2 position) { return play(Effect::GoalStar, position); }
    // The combo glow, at order 300 just below the position; stays until removed.
    engine::Node* showComboHint(engine::Vec2 position);
    engine::Node* explodeBomb(engine::Vec2 position) { return play(Effect::Bomb, position); }
    // The colour whirl of a disco ball: "start" once, then "cycle" looped.
    // Stays until its ball removes it. None for a colour outside 0..5.
    engine::Node* showDiscoWhirl(MatchType colour, engine::Vec2 position);
    engine::Node* showDiscoSuction(engine::Vec2 position) { return play(Effect::DiscoSuction, position); }
    engine::Node* showDiscoExplode(engine::Vec2 position) { return play(Effect::DiscoExplodeFlash, position); }
    // None for a colour outside 0..5.
    engine::Node* explodeDisco(MatchType colour, engine::Vec2 position) {
        return play(Colour::DiscoExplode, colour, position);
    }
    engine::Node* showRocketBombMix(engine::Vec2 position) { return play(Effect::RocketBombMix, position); }
    engine::Node* showRocketBombExplode(engine::Vec2 position) { return play(Effect::RocketBombExplode, position); }
    engine::Node* showBombBombExplode(engine::Vec2 position) { return play(Effect::BombBomb, position); }
    engine::Node* showDiscoDiscoExplode(engine::Vec2 position) { return play(Effect::DoubleDisco, position); }
    engine::Node* showUseHammer(engine::Vec2 position) { return play(Effect::UseHammer, position); }
    engine::Node* showHammerExplode(engine::Vec2 position) { return play(Effect::HammerFinish, position); }
    engine::Node* showUseBoxingGlove(engine::Vec2 position) { return play(Effect::UseBoxingGlove, position); }
    engine::Node* showUseAnvil(engine::Vec2 position) { return play(Effect::UseAnvil, position); }
    engine::Node* showAnvilExplode(engine::Vec2 position) { return play(Effect::AnvilFinish, position); }

    // ---- obstacles (colour families: none for a colour outside 0..5) ----
    engine::Node* showEggTransform(MatchType colour, engine::Vec2 position) {
        return play(Colour::EggTransform, colour, position);
    }
    // Mirrored when the fish faces left (facing 1).
    engine::Node* showFishBubble(int facing, engine::Vec2 position);
    engine::Node* explodeSoap(engine::Vec2 position) { return play(Effect::Soap, position); }
    engine::Node* explodeMole(engine::Vec2 position) { return play(Effect::Mole, position); }
    engine::Node* explodePenguin(engine::Vec2 position) { return play(Effect::Ice, position); }
    engine::Node* explodeFeather(engine::Vec2 position) { return play(Effect::Feather, position); }
    engine::Node* explodeBirdhouse(engine::Vec2 position) { return play(Effect::Birdhouse, position); }
    engine::Node* explodePotion(MatchType colour, engine::Vec2 position) {
        return play(Colour::Potion, colour, position);
    }
    engine::Node* changePotion(engine::Vec2 position) { return play(Effect::PotionChange, position); }
    // The large variant when `second` is 1.
    engine::Node* explodeStone(engine::Vec2 position, int second) {
        return play(second == 1 ? Effect::StoneLarge : Effect::StoneSmall, position);
    }
    // Tower debris of layer `index` (0..3): a fresh particle system that
    // removes itself when done; none for another index.
    engine::Node* explodeHanoi(engine::Vec2 position, int index);
    engine::Node* explodeGift(engine::Vec2 position) { return play(Effect::Gift, position); }
    engine::Node* explodeGlass(engine::Vec2 position) { return play(Effect::Glass1, position); }
    engine::Node* explodeWall(engine::Vec2 position) { return play(Effect::Wall, position); }
    engine::Node* explodeDiamond(engine::Vec2 position) { return play(Effect::Diamond, position); }
    engine::Node* explodeBalloon(engine::Vec2 position) { return play(Effect::Balloon, position); }
    engine::Node* explodeColoredBalloon(MatchType colour, engine::Vec2 position) {
        return play(Colour::ColoredBalloon, colour, position);
    }
    engine::Node* explodeColoredCrate(MatchType colour, engine::Vec2 position) {
        return play(Colour::ColoredCrate, colour, position);
    }
    engine::Node* explodeColoredCrateLayer(MatchType colour, engine::Vec2 position) {
        return play(Colour::ColoredCrateLayer, colour, position);
    }
    engine::Node* explodeCrate(engine::Vec2 position) { return play(Effect::Crate, position); }
    engine::Node* explodeCrateLayer(engine::Vec2 position) { return play(Effect::CrateLayer, position); }
    engine::Node* explodeBarrel(engine::Vec2 position) { return play(Effect::Barrel, position); }
    engine::Node* explodeFrame(engine::Vec2 position) { return play(Effect::Cage, position); }
    engine::Node* explodeJelly(engine::Vec2 position) { return play(Effect::Jelly, position); }
    engine::Node* explodeLightBulb(engine::Vec2 position) { return play(Effect::BulbGlass, position); }
    engine::Node* turnonLightBulb(engine::Vec2 position) { return play(Effect::LampOn, position); }
    engine::Node* explodeMetalCrate(engine::Vec2 position) { return play(Effect::MetalCrate, position); }
    engine::Node* explodeSolidBack(engine::Vec2 position) { return play(Effect::SolidBack, position); }
    // Soda bottles and the coloured soda play the same six files.
    engine::Node* explodeSodaBottle(MatchType colour, engine::Vec2 position) {
        return play(Colour::SodaBottle, colour, position);
    }
    engine::Node* explodeColoredSoda(MatchType colour, engine::Vec2 position) {
        return play(Colour::SodaBottle, colour, position);
    }
    engine::Node* explodeEasterEgg(MatchType colour, engine::Vec2 position) {
        return play(Colour::EasterEgg, colour, position);
    }
    engine::Node* explodeBillboard(engine::Vec2 position) { return play(Effect::Billboard, position); }
    engine::Node* explodeCanBox(engine::Vec2 position) { return play(Effect::CanBox, position); }
    engine::Node* explodeCanToss(engine::Vec2 position) { return play(Effect::CanToss, position); }
    engine::Node* explodeHoney(engine::Vec2 position) { return play(Effect::Honey, position); }
    engine::Node* explodeHoneyJar(engine::Vec2 position) { return play(Effect::HoneyJar, position); }
    engine::Node* explodeOyster(engine::Vec2 position) { return play(Effect::Oyster, position); }
    engine::Node* explodePinata(engine::Vec2 position) { return play(Effect::Pinata, position); }
    engine::Node* explodeWatermelon1(engine::Vec2 position) { return play(Effect::Watermelon1, position); }
    engine::Node* explodeWatermelon2(engine::Vec2 position) { return play(Effect::Watermelon2, position); }

    // ---- particle templates ----
    // Fresh systems that are not on the board yet and never remove
    // themselves: the caller places, starts and removes them.
    // The fire trail of a rocket half, with its line of stars as a child.
    engine::Ptr<engine::ParticleSystem> createRocketTrail() const;
    engine::Ptr<engine::ParticleSystem> cloneDiscoRay() const;
    engine::Ptr<engine::ParticleSystem> cloneDiscoCellPoint() const;
    engine::Ptr<engine::ParticleSystem> cloneBonusTrail() const;

    static constexpr const char* kRocketFireFile = "particle/rocketFire.plist";
    static constexpr const char* kRocketStarsFile = "particle/lineOfStars1.plist";
    static constexpr const char* kDiscoRayFile = "particle/discoFlame.plist";
    static constexpr const char* kDiscoCellPointFile = "particle/discoCellPoint.plist";
    static constexpr const char* kBonusTrailFile = "particle/bonustrail.plist";
    static constexpr int kHanoiLayers = 4;

private:
    friend class LevelSlot<ParticleLibrary>;
    ParticleLibrary() = default;
    static KindFilter& PreloadedKinds();
    static bool Preloads(ItemType owner);
    void LoadTemplate(const std::string& file);
    engine::Ptr<engine::ParticleSystem> LoadParticle(const std::string& file);
    engine::Node* Play(const std::string& file, bool withTimeline, engine::Vec2 position, float minSeconds);
    // The file of a colour family for a cube colour; empty for other colours.
    static std::string ByColour(Colour family, MatchType colour);

    std::map<std::string, Template> templates;
    engine::Ptr<engine::ParticleSystem> rocketFire;
    engine::Ptr<engine::ParticleSystem> rocketStars;
    engine::Ptr<engine::ParticleSystem> discoRay;
    engine::Ptr<engine::ParticleSystem> discoCellPoint;
    engine::Ptr<engine::ParticleSystem> bonusTrail;
    std::vector<engine::Ptr<engine::ParticleSystem>> hanoiDebris;  // by layer
};
