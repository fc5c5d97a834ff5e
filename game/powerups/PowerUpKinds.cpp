// The power-ups (rockets, the bomb, disco balls) and the six combos. Rockets
// are vertical for editor id 82 and horizontal otherwise; a disco ball takes
// its colour from editor ids 84..89, or one of the board's colours. Combos
// are only made by fusing a tap's power-ups (LevelBuilder::CreateComboItem),
// where the disco combos get their colour from the group's first ball.
#include <vector>

#include "game/board/BoardInPlay.h"
#include "game/board/ItemKind.h"
#include "game/board/TiledEditorId.h"
#include "game/powerups/BombItem.h"
#include "game/powerups/DiscoBallAndBombItem.h"
#include "game/powerups/DiscoBallAndRocketItem.h"
#include "game/powerups/DiscoBallItem.h"
#include "game/powerups/DoubleBombItem.h"
#include "game/powerups/DoubleDiscoBallItem.h"
#include "game/powerups/DoubleRocketItem.h"
#include "game/powerups/HorizontalRocketItem.h"
#include "game/powerups/PowerUpPictures.h"
#include "game/powerups/RocketAndBombItem.h"
#include "game/powerups/VerticalRocketItem.h"

namespace {

constexpr int kPowerUpDrawOrder = 350;

// For kinds whose class does not depend on the description. Rocket cannot use it, since the editor
// id chooses between two classes there.
template <class T>
engine::Ptr<Item> Create(const ItemDescription&) {
    return engine::make<T>();
}

// The cast is unchecked: T must be the class that the kind's create makes, or a base of it, as
// HorizontalRocketItem is for both rockets.
template <class T>
void Setup(Item& item, const ItemDescription&, engine::Node*) {
    static_cast<T&>(item).SetupItem();
}

// Setup<T> calls SetupItem(), while the double bomb is prepared through SetupDoubleBomb(), so it
// needs a setup function of its own.
void SetupDoubleBomb(Item& item, const ItemDescription&, engine::Node*) {
    static_cast<DoubleBombItem&>(item).SetupDoubleBomb();
}

// Fills in what the combos share and leaves codes, editorIds, goalIcon and pictures at their
// defaults, so a combo names no editor id. The name is only a view; callers pass string literals,
// which last as long as the program.
ItemKind Combo(ItemType type, std::string_view name, std::vector<int> sounds, ItemKind::Create create,
               ItemKind::Setup setup) {
    // The by-value arguments are moved on, which spares a copy of the sound list. Designated
    // initialisers must keep the order in which ItemKind declares its fields.
    return ItemKind{.type = type,
                    .name = name,
                    .built = true,
                    .sounds = std::move(sounds),
                    .drawOrder = kPowerUpDrawOrder,
                    .create = std::move(create),
                    .setup = std::move(setup)};
}

}  // namespace

PLIMBO_KIND(Rocket) {
    // The local static is built the first time this body runs and is reused afterwards, so nothing
    // in it may depend on the level in play; that is left to the create and setup calls.
    static const ItemKind kind{
        .type = ItemType::Rocket,
        .name = "Rocket",
        .built = true,
        .codes = {{"H", TiledEditorIds::HorizontalRocket}, {"V", TiledEditorIds::VerticalRocket}},
        .editorIds = {TiledEditorIds::HorizontalRocket, TiledEditorIds::VerticalRocket},
        .goalIcon = PowerUpPictures::kHorizontalRocket,
        .pictures = {PowerUpPictures::kHorizontalRocket, PowerUpPictures::kVerticalRocket, PowerUpPictures::kRocketTop,
                     PowerUpPictures::kRocketRight, PowerUpPictures::kRocketBottom, PowerUpPictures::kRocketLeft},
        .sounds = {HorizontalRocketItem::kFireSound},
        .drawOrder = kPowerUpDrawOrder,
        .create = [](const ItemDescription& description) -> engine::Ptr<Item> {
            // Only a vertical id gives a vertical rocket; a rocket described with another id falls
            // through to the horizontal one.
            if (TiledEditorIdIsVerticalRocket(description.editorId)) return engine::make<VerticalRocketItem>();
            return engine::make<HorizontalRocketItem>();
        },
        .setup = Setup<HorizontalRocketItem>};
    return kind;
}

PLIMBO_KIND(Bomb) {
    // One class serves this kind, so the templates are enough; both must name BombItem for the
    // cast in Setup to hold.
    static const ItemKind kind{.type = ItemType::Bomb,
                               .name = "Bomb",
                               .built = true,
                               .codes = {{"*", 83}},
                               .editorIds = {83},
                               .goalIcon = PowerUpPictures::kBomb,
                               .pictures = {PowerUpPictures::kBomb},
                               .sounds = {BombItem::kBurstSound},
                               .drawOrder = kPowerUpDrawOrder,
                               .create = Create<BombItem>,
                               .setup = Setup<BombItem>};
    return kind;
}

PLIMBO_KIND(DiscoBall) {
    // One kind covers the six colours, so the pictures list holds the plain ball and each coloured
    // one. The ids must stay in step with the range test in setup: "DP" is 88, which passes it and
    // takes its colour from the id.
    static const ItemKind kind{
        .type = ItemType::DiscoBall,
        .name = "DiscoBall",
        .built = true,
        .codes = {{"DY", 84}, {"DR", 85}, {"DB", 86}, {"DG", 87}, {"DP", 88}, {"DO", 89}},
        .editorIds = {84, 85, 86, 87, 88, 89},
        .goalIcon = PowerUpPictures::kPlainDiscoBall,
        .pictures = {PowerUpPictures::kPlainDiscoBall, PowerUpPictures::DiscoBall(MatchType::Yellow),
                     PowerUpPictures::DiscoBall(MatchType::Red), PowerUpPictures::DiscoBall(MatchType::Blue),
                     PowerUpPictures::DiscoBall(MatchType::Green), PowerUpPictures::DiscoBall(MatchType::Purple),
                     PowerUpPictures::DiscoBall(MatchType::Orange)},
        .sounds = {DiscoBallItem::kFireSound, DiscoBallItem::kExplodeSound},
        .drawOrder = kPowerUpDrawOrder,
        .create = Create<DiscoBallItem>,
        .setup = [](Item& item, const ItemDescription& description, engine::Node*) {
            const bool discoId = description.editorId >= 84 && description.editorId <= 89;
            MatchType colour = discoId ? TiledEditorIdColor(description.editorId) : MatchType::None;
            // An id outside the range arrives here as None, and PickColour() then chooses from the
            // level in play.
            if (!IsCubeColor(colour)) colour = DiscoBallItem::PickColour(BoardInPlay::Level());
            static_cast<DiscoBallItem&>(item).SetTintColor(colour);
        }};
    return kind;
}

PLIMBO_KIND(RocketAndBomb) {
    // The two sounds match the firing: ExplodeCells() plays the mix sound at once and the launch
    // sound 2.033 s later.
    static const ItemKind kind =
        Combo(ItemType::RocketAndBomb, "RocketAndBomb", {RocketAndBombItem::kMixSound, RocketAndBombItem::kLaunchSound},
              Create<RocketAndBombItem>, Setup<RocketAndBombItem>);
    return kind;
}
PLIMBO_KIND(DoubleRocket) {
    static const ItemKind kind = Combo(ItemType::DoubleRocket, "DoubleRocket", {DoubleRocketItem::kFireSound},
                                       Create<DoubleRocketItem>, Setup<DoubleRocketItem>);
    return kind;
}
PLIMBO_KIND(DoubleBomb) {
    static const ItemKind kind = Combo(ItemType::DoubleBomb, "DoubleBomb", {DoubleBombItem::kFireSound},
                                       Create<DoubleBombItem>, SetupDoubleBomb);
    return kind;
}
PLIMBO_KIND(DiscoBallAndRocket) {
    static const ItemKind kind = Combo(ItemType::DiscoBallAndRocket, "DiscoBallAndRocket", {},
                                       Create<DiscoBallAndRocketItem>, Setup<DiscoBallAndRocketItem>);
    return kind;
}
PLIMBO_KIND(DiscoBallAndBomb) {
    static const ItemKind kind = Combo(ItemType::DiscoBallAndBomb, "DiscoBallAndBomb", {}, Create<DiscoBallAndBombItem>,
                                       Setup<DiscoBallAndBombItem>);
    return kind;
}
PLIMBO_KIND(DoubleDiscoBall) {
    // Combo() returns a finished kind, so the lambda lets one more field be set before the result
    // becomes const.
    static const ItemKind kind = [] {
        ItemKind made = Combo(ItemType::DoubleDiscoBall, "DoubleDiscoBall", {DoubleDiscoBallItem::kFireSound},
                              Create<DoubleDiscoBallItem>, Setup<DoubleDiscoBallItem>);
        // The only combo here that is given a goal icon.
        made.goalIcon = PowerUpPictures::kPlainDiscoBall;
        return made;
    }();
    return kind;
}
