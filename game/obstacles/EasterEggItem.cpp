/*
 * Registers the easter egg and runs its two stages: a first hit paints it, and a later one can
 * break it. The colour field holds the stage, None meaning unpainted. A neighbouring match paints
 * the egg in its own colour, a power-up hit in a drawn colour, and a blaster paints and breaks it
 * at once. Once painted, the egg yields to neighbouring matches of its colour, or to power-ups and
 * blasters whatever their colour.
 */
#include "game/obstacles/EasterEggItem.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "game/board/BoardLevel.h"
#include "game/board/Ext.h"
#include "game/board/Mathf.h"
#include "game/obstacles/ObstacleFactory.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;

constexpr GroupId kPaintGroup = 2;  // "group1" of the level file

constexpr const char* kColourWords[MatchTypeCount] = {"yellow", "red", "blue", "green", "purple", "orange"};

// The unpainted egg, or the egg painted in a colour.
std::string EggPicture(MatchType colour) {
    if (!IsCubeColor(colour)) return "image/play/easteregg.png";
    return std::string("image/play/egg") + kColourWords[MatchTypeIndex(colour)] + ".png";
}

std::vector<std::string> EggPictures() {
    // The unpainted egg comes first, then one picture for each of the six colours.
    std::vector<std::string> pictures{EggPicture(MatchType::None)};
    for (int colour = 0; colour < MatchTypeCount; ++colour)
        pictures.push_back(EggPicture(static_cast<MatchType>(colour)));
    return pictures;
}

constexpr ObstacleRow kRow{.name = "EasterEggItem",
                           .kind = ItemType::EasterEgg,
                           .answers = {.neighbour = Rule, .castShadow = Yes},
                           .score = 500,
                           .sound = SoundManager::EggX};
}  // namespace

PLIMBO_KIND(EasterEgg) {
    static const ItemKind kind{.type = ItemType::EasterEgg,
                               .name = "EasterEgg",
                               .built = true,
                               .codes = {{"EG", 71}},
                               .editorIds = {71},
                               .goals = {{"easteregggoal"}},
                               .goalIcon = "image/play/eggall.png",
                               .pictures = EggPictures(),
                               .sounds = {SoundManager::EggX, SoundManager::EggChange},
                               .row = &kRow,
                               .create = ObstacleFactory::Create<EasterEggItem>,
                               .setup = ObstacleFactory::Setup<EasterEggItem>};
    return kind;
}

EasterEggItem::EasterEggItem() : SpriteObstacleItem(kRow) {}

void EasterEggItem::SetupItem() {
    // Returns the egg to its first stage; clearing painted also lets the painting animation play
    // again.
    colour = MatchType::None;
    painted = false;
    ObstaclePictures::Show(*sprite, EggPicture(MatchType::None));
}

bool EasterEggItem::CanExplodeDueToExplodeInNeigbour(MatchType matchColour) {
    // A painted egg only compares colours here; the painting below is a side effect that happens
    // at most once per setup.
    if (IsCubeColor(colour)) return matchColour == colour;
    if (!IsCubeColor(matchColour)) return false;
    // Painting is this match's only effect: the grid's hit in this frame is refused.
    lastTryExplodeFrame = Ext_getCurrentFrame();
    Paint(matchColour, true);
    return true;
}

bool EasterEggItem::TryExplode() {
    // A refused hit must neither paint nor break the egg, so this check comes first.
    if (!AcceptHit()) return false;
    if (IsCubeColor(colour)) return true;
    Paint(ColourForPowerUpHit(), true);
    // False tells the caller the egg survives: the hit was spent on painting it.
    return false;
}

bool EasterEggItem::ExplodeByBlasterItem() {
    // The egg breaks right away, so it gets a random colour 0..5 for its burst particles but no
    // painting animation, which would hide the sprite.
    if (!IsCubeColor(colour)) Paint(static_cast<MatchType>(Mathf::Random::Range(0, MatchTypeCount)), false);
    return SpriteObstacleItem::ExplodeByBlasterItem();
}

MatchType EasterEggItem::ColourForPowerUpHit() const {
    if (level) {
        if (level->HasGroup(kPaintGroup)) {
            // The group may also produce items that are not cubes; such a draw gives no cube
            // colour and falls through to the colours seen.
            const MatchType drawn = ItemTypeAsMatchType(level->RandomItemTypeOfGroup(kPaintGroup));
            if (IsCubeColor(drawn)) return drawn;
        }
        // No first group (or it holds no cubes): a colour the board has shown.
        const auto& seen = level->get_ColoursSeen();
        // An empty collection must be skipped, since there would be no element to pick.
        if (!seen.empty()) {
            auto pick = seen.begin();
            // The offset runs from 0 to size - 1, so the iterator stops on a real element; with
            // three colours it moves 0, 1 or 2 steps.
            std::advance(pick, Mathf::Random::Range(0, static_cast<int>(seen.size())));
            return *pick;
        }
    }
    // Last resort without a level or a seen colour, so that a power-up hit still paints the egg.
    return MatchType::Yellow;
}

void EasterEggItem::Paint(MatchType newColour, bool animated) {
    // The colour is set first because both the picture and the painting effect read it.
    colour = newColour;
    ObstaclePictures::Show(*sprite, EggPicture(colour));
    if (animated) PlayPaintingAnimation();
}

void EasterEggItem::PlayPaintingAnimation() {
    // Limits the animation to once per setup. The flag tracks the animation alone, so an egg
    // painted without one has a colour while painted stays false.
    if (painted) return;
    painted = true;
    SoundManager::playEffectSound(kPaintSound);
    ParticleLibrary::getInstance().showEggTransform(colour, EffectPosition() - engine::Vec2{0.f, kPaintEffectDrop});
    engine::Sprite* node = sprite.get();
    // The sprite already has its painted picture. It hides while the transform effect plays in its
    // place, and its own action sequence shows it again after kPaintHideSeconds.
    node->setVisible(false);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(kPaintHideSeconds),
                                             engine::CallFunc::create([node] { node->setVisible(true); })));
}

void EasterEggItem::PlayOnExplodeStartedAnimation() {
    // Uses the painted colour, which the hit methods above set before they let the egg break.
    ParticleLibrary::getInstance().explodeEasterEgg(colour, EffectPosition());
}
