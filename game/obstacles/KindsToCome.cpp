// The kinds the level format names that the game does not build yet: their
// names, editor ids, goals and goal icons are known (levels that use them
// read, and their goals show), their pictures and effects are never asked
// for. When a kind is written, its descriptor moves into its class's own
// file with built = true, and its catalogue row with it.
#include "game/board/ItemKind.h"
#include "game/obstacles/ObstacleCatalogue.h"
#include "game/services/SoundManager.h"

namespace {
// Shared by six kinds below, so a change moves them all together against the rest of the board.
constexpr int kOnTopDrawOrder = 50;  // ducks, the hat, oysters, fish, generators
// Higher orders are drawn later: the Ufo covers the kinds at 50 and is itself covered by the
// blaster at 350.
constexpr int kUfoDrawOrder = 100;
constexpr int kBlasterDrawOrder = 350;
}  // namespace

// The descriptor is a local static, built on the first call and the same object on later ones.
// Like the others below, it leaves out built, create and setup, which keep their defaults. The
// initialisers must stay in the order in which ItemKind declares its fields, or the code does not
// compile.
PLIMBO_KIND(Duck) {
    // Five editor ids lead to this one kind, so the kind alone does not tell which of them a level
    // used.
    static const ItemKind kind{.type = ItemType::Duck,
                               .name = "Duck",
                               .editorIds = {41, 42, 43, 44, 45},
                               .goals = {{"duckgoal", 5}},
                               .countKey = "countofduck",
                               .goalIcon = "image/play/duck1.png",
                               .drawOrder = kOnTopDrawOrder,
                               .row = &ObstacleCatalogue::Duck};
    return kind;
}

// A kind of its own, not a size of Duck: it has its own id, goal name, count key and catalogue
// row, and shares only the draw order.
PLIMBO_KIND(GiantDuck) {
    static const ItemKind kind{.type = ItemType::GiantDuck,
                               .name = "GiantDuck",
                               .editorIds = {121},
                               .goals = {{"giantduckgoal", 1}},
                               .countKey = "countofgiantduck",
                               .goalIcon = "image/play/giantduck.png",
                               .drawOrder = kOnTopDrawOrder,
                               .row = &ObstacleCatalogue::GiantDuck};
    return kind;
}

// Has an editor id but no goal, goal icon or count key, so a level can place it but finds no goal
// name for it here.
PLIMBO_KIND(MagicHat) {
    static const ItemKind kind{.type = ItemType::MagicHat,
                               .name = "MagicHat",
                               .editorIds = {103},
                               .drawOrder = kOnTopDrawOrder,
                               .row = &ObstacleCatalogue::MagicHat};
    return kind;
}

// The reverse of the hat: a goal and its icon, but no editor id and no catalogue row. Code that
// walks over the kinds must not expect each of them to name a row.
PLIMBO_KIND(Carrot) {
    static const ItemKind kind{
        .type = ItemType::Carrot, .name = "Carrot", .goals = {{"carrotgoal"}}, .goalIcon = "image/play/carrot.png"};
    return kind;
}

// Besides the goal name it has a count key, as only Duck and GiantDuck do among the kinds here.
// Both are strings that must match the level data exactly.
PLIMBO_KIND(Jelly) {
    static const ItemKind kind{.type = ItemType::Jelly,
                               .name = "Jelly",
                               .editorIds = {123},
                               .goals = {{"jellygoal"}},
                               .countKey = "countofjelly",
                               .goalIcon = "image/play/jelly.png",
                               .sounds = {SoundManager::JellyX, SoundManager::JellySpread},
                               .row = &ObstacleCatalogue::Jelly};
    return kind;
}

// The goal is "cangoal" although the kind is named "CanToss". Goal names cannot be derived from
// the kind's name, so each is written out and must be kept when a kind is renamed.
PLIMBO_KIND(CanToss) {
    static const ItemKind kind{.type = ItemType::CanToss,
                               .name = "CanToss",
                               .editorIds = {69},
                               .goals = {{"cangoal"}},
                               .goalIcon = "image/play/cantoss.png",
                               .sounds = {SoundManager::CanX},
                               .row = &ObstacleCatalogue::CanToss};
    return kind;
}

// The goal carries a second value, 1, as GiantDuck's does; goals written with a name alone take
// that member's default.
PLIMBO_KIND(GiantPinata) {
    static const ItemKind kind{.type = ItemType::GiantPinata,
                               .name = "GiantPinata",
                               .editorIds = {72},
                               .goals = {{"giantpinatagoal", 1}},
                               .goalIcon = "image/play/giantpinata1.png",
                               .sounds = {SoundManager::GiantPinataX},
                               .row = &ObstacleCatalogue::GiantPinata};
    return kind;
}

// Draws at the shared top order and has a goal, but lists no sounds.
PLIMBO_KIND(Oyster) {
    static const ItemKind kind{.type = ItemType::Oyster,
                               .name = "Oyster",
                               .editorIds = {90},
                               .goals = {{"oystergoal"}},
                               .goalIcon = "image/play/oystergoal.png",
                               .drawOrder = kOnTopDrawOrder,
                               .row = &ObstacleCatalogue::Oyster};
    return kind;
}

// The ids are 136 and 138, not a range: 137 is claimed by no kind here, so the list must not be
// shortened to a first and last id.
PLIMBO_KIND(Soda) {
    static const ItemKind kind{.type = ItemType::Soda,
                               .name = "Soda",
                               .editorIds = {136, 138},
                               .goals = {{"sodagoal"}},
                               .goalIcon = "image/play/bottleall.png",
                               .sounds = {SoundManager::SodaX},
                               .row = &ObstacleCatalogue::Soda};
    return kind;
}

// Two ids for one kind, and no goal or goal icon.
PLIMBO_KIND(Fish) {
    static const ItemKind kind{.type = ItemType::Fish,
                               .name = "Fish",
                               .editorIds = {93, 94},
                               .drawOrder = kOnTopDrawOrder,
                               .row = &ObstacleCatalogue::Fish};
    return kind;
}

// The ids 74 and 75 are followed directly by Soap at 76 and Mole at 77, so a further generator id
// cannot simply take the next number.
PLIMBO_KIND(BalloonGenerator) {
    static const ItemKind kind{.type = ItemType::BalloonGenerator,
                               .name = "BalloonGenerator",
                               .editorIds = {74, 75},
                               .drawOrder = kOnTopDrawOrder,
                               .row = &ObstacleCatalogue::BalloonGenerator};
    return kind;
}

// The ids 96 and 97 lie between Honey at 95 and Billboard at 98, so there is no free number on
// either side.
PLIMBO_KIND(Diamond) {
    static const ItemKind kind{.type = ItemType::Diamond,
                               .name = "Diamond",
                               .editorIds = {96, 97},
                               .goals = {{"diamondgoal"}},
                               .goalIcon = "image/play/diamond/diamond.png",
                               .sounds = {SoundManager::DiamondX},
                               .row = &ObstacleCatalogue::Diamond};
    return kind;
}

// Two goal names lead to the same kind, so a level may ask for it by either one; removing one
// would leave levels that use it without a kind for their goal. The goal icon is also the first
// picture, and as the path is written twice, both places must change together.
PLIMBO_KIND(Billboard) {
    static const ItemKind kind{
        .type = ItemType::Billboard,
        .name = "Billboard",
        .editorIds = {98},
        .goals = {{"shelfgoal"}, {"billboardgoal"}},
        .goalIcon = "image/play/billboard/billboardoff.png",
        .pictures = {"image/play/billboard/billboardoff.png", "image/play/billboard/billboardon.png"},
        .sounds = {SoundManager::BillboardX},
        .row = &ObstacleCatalogue::Billboard};
    return kind;
}

// Uses the same goal icon as Soda but names no goal of its own. The five ids are the odd numbers
// from 161 to 169, and the even ones between them are not claimed here.
PLIMBO_KIND(ColoredSoda) {
    static const ItemKind kind{.type = ItemType::ColoredSoda,
                               .name = "ColoredSoda",
                               .editorIds = {161, 163, 165, 167, 169},
                               .goalIcon = "image/play/bottleall.png",
                               .sounds = {SoundManager::ClrSodaX},
                               .row = &ObstacleCatalogue::ColoredSoda};
    return kind;
}

// Twenty-four ids in uneven groups. The gaps matter: 174 and 204 are absent, for example, and
// ColoredSoda's ids fall between 157 and 171. A range test from 153 to 215 would therefore take in
// ids of another kind, so the list has to stay explicit.
PLIMBO_KIND(Blaster) {
    static const ItemKind kind{.type = ItemType::Blaster,
                               .name = "Blaster",
                               .editorIds = {153, 157, 171, 172, 173, 175, 176, 177, 183, 187, 191, 195,
                                             201, 202, 203, 205, 206, 207, 209, 210, 211, 213, 214, 215},
                               .drawOrder = kBlasterDrawOrder,
                               .row = &ObstacleCatalogue::Blaster};
    return kind;
}

// Has a goal, an icon and a row, but neither sounds nor a draw order, so those keep their
// defaults.
PLIMBO_KIND(Soap) {
    static const ItemKind kind{.type = ItemType::Soap,
                               .name = "Soap",
                               .editorIds = {76},
                               .goals = {{"soapgoal"}},
                               .goalIcon = "image/play/soap.png",
                               .row = &ObstacleCatalogue::Soap};
    return kind;
}

// Unlike the Ufo or the oyster it sets no draw order and stays at the default.
PLIMBO_KIND(Mole) {
    static const ItemKind kind{.type = ItemType::Mole,
                               .name = "Mole",
                               .editorIds = {77},
                               .goals = {{"molegoal"}},
                               .goalIcon = "image/play/mole/mole.png",
                               .sounds = {SoundManager::MoleX},
                               .row = &ObstacleCatalogue::Mole};
    return kind;
}

// Shows the same goal icon as Bird but has no goal name; the goals are on Bird. The bird sounds
// are listed here, and Bird lists none.
PLIMBO_KIND(BirdHouse) {
    static const ItemKind kind{.type = ItemType::BirdHouse,
                               .name = "BirdHouse",
                               .editorIds = {54},
                               .goalIcon = "image/play/birdhouse/birdgoal.png",
                               .sounds = {SoundManager::BirdX, SoundManager::BirdBorn},
                               .row = &ObstacleCatalogue::BirdHouse};
    return kind;
}

// Has no editor id and no row, so it is known only through its goals. Either "toastergoal" or
// "birdgoal" leads to it, and both names must stay for levels that use them.
PLIMBO_KIND(Bird) {
    static const ItemKind kind{.type = ItemType::Bird,
                               .name = "Bird",
                               .goals = {{"toastergoal"}, {"birdgoal"}},
                               .goalIcon = "image/play/birdhouse/birdgoal.png"};
    return kind;
}

// The six ids run without a gap from 55 to 60, right after BirdHouse at 54. As with the ducks, the
// kind does not keep which id was used.
PLIMBO_KIND(Potion) {
    static const ItemKind kind{.type = ItemType::Potion,
                               .name = "Potion",
                               .editorIds = {55, 56, 57, 58, 59, 60},
                               .goals = {{"potiongoal"}},
                               .goalIcon = "image/play/potion/potiongoal.png",
                               .sounds = {SoundManager::PotionX, SoundManager::PotionChange},
                               .row = &ObstacleCatalogue::Potion};
    return kind;
}

// Has no editor id, goal or icon; only pictures and a row are given. Ribbons and dials come in the
// same six colours and the same order, so a colour added to one set needs its partner in the
// other.
PLIMBO_KIND(Wall) {
    static const ItemKind kind{
        .type = ItemType::Wall,
        .name = "Wall",
        .pictures = {"image/play/wall/wall1.png", "image/play/wall/wall2.png", "image/play/wall/wall3.png",
                     "image/play/wall/backl.png", "image/play/wall/backc.png", "image/play/wall/backr.png",
                     "image/play/wall/yellowribbon.png", "image/play/wall/redribbon.png",
                     "image/play/wall/blueribbon.png", "image/play/wall/greenribbon.png",
                     "image/play/wall/purpleribbon.png", "image/play/wall/orangeribbon.png",
                     "image/play/wall/yellowdial.png", "image/play/wall/reddial.png", "image/play/wall/bluedial.png",
                     "image/play/wall/greendial.png", "image/play/wall/purpledial.png",
                     "image/play/wall/orangedial.png"},
        .row = &ObstacleCatalogue::Wall};
    return kind;
}

// The goal icon has a file of its own and is not among the pictures, unlike Billboard's, so
// replacing a board picture leaves the goal as it is.
PLIMBO_KIND(Stone) {
    static const ItemKind kind{
        .type = ItemType::Stone,
        .name = "Stone",
        .editorIds = {99},
        .goals = {{"stonegoal"}},
        .goalIcon = "image/play/stone/goal.png",
        .pictures = {"image/play/stone/boardb1.png", "image/play/stone/boardb2.png",  "image/play/stone/boardb3.png",
                     "image/play/stone/boardbl.png", "image/play/stone/boardxlt.png", "image/play/stone/boardxlb.png",
                     "image/play/stone/boardc.png",  "image/play/stone/boardl1.png",  "image/play/stone/boardl2.png",
                     "image/play/stone/boardl3.png", "image/play/stone/boardt1.png",  "image/play/stone/boardtl.png",
                     "image/play/stone/boardtr.png", "image/play/stone/boardt2.png",  "image/play/stone/stone1.png",
                     "image/play/stone/stone2.png",  "image/play/stone/stone3.png",   "image/play/stone/stone4.png",
                     "image/play/stone/break1.png",  "image/play/stone/break2.png",   "image/play/stone/break3.png",
                     "image/play/stone/break4.png",  "image/play/stone/redsignal.png"},
        .row = &ObstacleCatalogue::Stone};
    return kind;
}

// The only kind here that uses kUfoDrawOrder.
PLIMBO_KIND(Ufo) {
    static const ItemKind kind{.type = ItemType::Ufo,
                               .name = "Ufo",
                               .editorIds = {51},
                               .goals = {{"ufogoal"}},
                               .goalIcon = "image/play/ufo/ufogoal.png",
                               .drawOrder = kUfoDrawOrder,
                               .row = &ObstacleCatalogue::Ufo};
    return kind;
}
