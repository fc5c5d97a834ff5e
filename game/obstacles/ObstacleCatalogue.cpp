/*
 * Holds constant rows that describe how obstacle classes answer questions about falling, hits,
 * tools, scoring and shadows. Resolve turns an answer into a bool: Yes and No are final, while
 * Default, Rule and Forward return the default passed in, so those need code in the item class to
 * mean more. Answers left out keep the struct's own default. Designated initialisers must follow
 * the order in which the fields are declared, so a new answer has to be slotted into its place.
 * Large obstacles have one row for the main item and one for its fakes.
 */
#include "game/obstacles/ObstacleCatalogue.h"

#include "game/services/SoundManager.h"

namespace {
using enum ObstacleAnswer;
}  // namespace

// Power-ups, boosters and the hammer are refused while glove and anvil are accepted, so the hit
// answers can't be treated as one switch. The answers and the score match the Ufo row; a change
// meant for both has to be made twice.
const ObstacleRow ObstacleCatalogue::Duck{.name = "DuckItem",
                                          .kind = ItemType::Duck,
                                          .answers = {.tap = No,
                                                      .special = No,
                                                      .booster = No,
                                                      .hammer = No,
                                                      .glove = Yes,
                                                      .anvil = Yes,
                                                      .collect = Yes,
                                                      .castShadow = Yes},
                                          .score = 2500};

// Falling is a Rule, so the row doesn't settle it: Resolve(Rule, true) is true and Resolve(Rule,
// false) is false. The 4 cells agree with the main cell plus the three offsets of
// MultiCellFootprint::TwoByTwo.
const ObstacleRow ObstacleCatalogue::GiantDuck{.name = "GiantDuckItem",
                                               .kind = ItemType::GiantDuck,
                                               .cells = 4,
                                               .answers = {.fall = Rule,
                                                           .tap = No,
                                                           .bubble = No,
                                                           .special = No,
                                                           .booster = No,
                                                           .hammer = No,
                                                           .glove = Yes,
                                                           .anvil = Yes,
                                                           .collect = Yes,
                                                           .castShadow = Yes},
                                               .score = 10000};

// Falling is a flat No here although the main row has a Rule, so a fake never answers yes to
// falling through Resolve. Collect is not set, unlike in the main row, and the shadow is left to a
// Rule. Kind, cells and score repeat the main row and have to be kept equal by hand.
const ObstacleRow ObstacleCatalogue::GiantDuckFake{.name = "GiantDuckFakeItem",
                                                   .kind = ItemType::GiantDuck,
                                                   .cells = 4,
                                                   .answers = {.fall = No,
                                                               .tap = No,
                                                               .special = No,
                                                               .booster = No,
                                                               .hammer = No,
                                                               .glove = Yes,
                                                               .anvil = Yes,
                                                               .castShadow = Rule},
                                                   .score = 10000};

// Has its own kind but the same answers and score as Duck. Falling, bubble and neighbour are left
// out in both rows, so the struct's defaults apply to them.
const ObstacleRow ObstacleCatalogue::Ufo{.name = "UfoItem",
                                         .kind = ItemType::Ufo,
                                         .answers = {.tap = No,
                                                     .special = No,
                                                     .booster = No,
                                                     .hammer = No,
                                                     .glove = Yes,
                                                     .anvil = Yes,
                                                     .collect = Yes,
                                                     .castShadow = Yes},
                                         .score = 2500};

// Accepts neighbouring matches and is also collected, a pairing that the Duck and Ufo rows don't
// state. Falling is not mentioned, so it stays at the default.
const ObstacleRow ObstacleCatalogue::Diamond{.name = "DiamondItem",
                                             .kind = ItemType::Diamond,
                                             .answers = {.neighbour = Yes, .collect = Yes, .shadowDrop = Yes},
                                             .score = 500,
                                             .sound = SoundManager::DiamondX};

// Collect and castShadow are written as No, which makes Resolve return false even when the item's
// default is true. Leaving them out would hand the choice to the defaults.
const ObstacleRow ObstacleCatalogue::Mole{.name = "MoleItem",
                                          .kind = ItemType::Mole,
                                          .answers = {.fall = No, .neighbour = Yes, .collect = No, .castShadow = No},
                                          .score = 500,
                                          .sound = SoundManager::MoleX};

// Neighbour is a Rule, so this row alone can't tell whether a match beside the oyster counts;
// Resolve returns the default it is given. No sound is named here.
const ObstacleRow ObstacleCatalogue::Oyster{
    .name = "OysterItem", .kind = ItemType::Oyster, .answers = {.neighbour = Rule, .castShadow = Yes}, .score = 500};

// Differs from Oyster in its answers by one entry, an explicit Yes for bubble. The neighbour
// answer is again a Rule and so depends on the default handed to Resolve.
const ObstacleRow ObstacleCatalogue::Potion{.name = "PotionItem",
                                            .kind = ItemType::Potion,
                                            .answers = {.bubble = Yes, .neighbour = Rule, .castShadow = Yes},
                                            .score = 500,
                                            .sound = SoundManager::PotionX};

// Stays in place and takes neighbouring matches. Unlike Mole, it says nothing about collect or
// castShadow, so those two follow the defaults, and it sets shadowDrop to Yes.
const ObstacleRow ObstacleCatalogue::Jelly{.name = "JellyItem",
                                           .kind = ItemType::Jelly,
                                           .answers = {.fall = No, .neighbour = Yes, .shadowDrop = Yes},
                                           .score = 500,
                                           .sound = SoundManager::JellyX};

// Names neither a score nor a sound, so both keep the values ObstacleRow gives them. Code that
// reads a row has to cope with those defaults.
const ObstacleRow ObstacleCatalogue::BalloonGenerator{.name = "BalloonGeneratorItem",
                                                      .kind = ItemType::BalloonGenerator,
                                                      .answers = {.fall = No, .bubble = No, .neighbour = Yes}};

// Gives the same three answers as BalloonGenerator and likewise leaves score and sound at their
// defaults; kind and name tell the two apart.
const ObstacleRow ObstacleCatalogue::Fish{
    .name = "FishItem", .kind = ItemType::Fish, .answers = {.fall = No, .bubble = No, .neighbour = Yes}};

// Tap is an explicit Yes, so Resolve accepts it whatever the item's default is. Scoring each hit
// is a Rule: the 500 points are in the row, but whether a given hit earns them isn't.
const ObstacleRow ObstacleCatalogue::Soap{
    .name = "SoapItem",
    .kind = ItemType::Soap,
    .answers = {.tap = Yes, .neighbour = Yes, .scoreEachHit = Rule, .castShadow = Yes},
    .score = 500};

// Tap is No while special, booster and neighbour are Yes, so a refused tap must not be read as
// immunity to hits. With scoreEachHit at Yes, the score belongs to a hit and not just to the end
// of the item.
const ObstacleRow ObstacleCatalogue::MagicHat{.name = "MagicHatItem",
                                              .kind = ItemType::MagicHat,
                                              .answers = {.fall = No,
                                                          .tap = No,
                                                          .bubble = No,
                                                          .special = Yes,
                                                          .booster = Yes,
                                                          .neighbour = Yes,
                                                          .scoreEachHit = Yes,
                                                          .castShadow = Yes},
                                              .score = 500};

// Special and booster are left at their defaults here, while MagicHat spells them out as Yes. If
// the struct's defaults change, this row changes its behaviour and MagicHat's doesn't.
const ObstacleRow ObstacleCatalogue::BirdHouse{
    .name = "BirdHouseItem",
    .kind = ItemType::BirdHouse,
    .answers = {.fall = No, .bubble = No, .neighbour = Yes, .scoreEachHit = Yes, .castShadow = Yes},
    .score = 500,
    .sound = SoundManager::BirdX};

// The main item of a 2 by 2 obstacle. Its 250 points go with scoreEachHit, so three scoring hits
// at the plain row value would come to 750. Tap and castShadow aren't set here but are in the
// fake's row.
const ObstacleRow ObstacleCatalogue::CanToss{
    .name = "CanTossItem",
    .kind = ItemType::CanToss,
    .cells = 4,
    .answers = {.fall = No, .bubble = No, .special = Yes, .booster = Yes, .neighbour = Yes, .scoreEachHit = Yes},
    .score = 250,
    .sound = SoundManager::CanX};

// Bubble is Forward, yet Resolve treats that like Default and returns the value passed in. The
// main row's No therefore doesn't reach a fake through this table; the fake's class has to ask its
// main item. castShadow is No, so fakes add no shadow of their own.
const ObstacleRow ObstacleCatalogue::CanTossFake{.name = "CanTossFakeItem",
                                                 .kind = ItemType::CanToss,
                                                 .cells = 4,
                                                 .answers = {.fall = No,
                                                             .tap = Yes,
                                                             .bubble = Forward,
                                                             .special = Yes,
                                                             .booster = Yes,
                                                             .neighbour = Yes,
                                                             .scoreEachHit = Yes,
                                                             .castShadow = No},
                                                 .score = 250};

// Neighbour is a Rule, so a match beside the soda is judged by the item and not by the row.
// Special and booster are left to the defaults, whereas SodaFake states them as Yes.
const ObstacleRow ObstacleCatalogue::Soda{.name = "SodaItem",
                                          .kind = ItemType::Soda,
                                          .cells = 4,
                                          .answers = {.fall = No, .bubble = No, .neighbour = Rule, .scoreEachHit = Yes},
                                          .score = 1000,
                                          .sound = SoundManager::SodaX};

// Neighbour is Forward because the main row answers it with a Rule, which no fixed Yes or No could
// repeat. Tap, special and booster are settled here without asking the main item. The score of
// 1000 duplicates the main row's.
const ObstacleRow ObstacleCatalogue::SodaFake{.name = "SodaFakeItem",
                                              .kind = ItemType::Soda,
                                              .cells = 4,
                                              .answers = {.fall = No,
                                                          .tap = Yes,
                                                          .bubble = Forward,
                                                          .special = Yes,
                                                          .booster = Yes,
                                                          .neighbour = Forward,
                                                          .scoreEachHit = Yes,
                                                          .castShadow = No},
                                              .score = 1000};

// Shares ItemType::Soda with the plain soda, so kind can't tell the two apart; name and sound can.
// It adds scoreThisTurn as a Rule, which means that the score can depend on the item's state
// during the turn.
const ObstacleRow ObstacleCatalogue::ColoredSoda{
    .name = "ColoredSodaItem",
    .kind = ItemType::Soda,
    .cells = 4,
    .answers = {.fall = No, .bubble = No, .neighbour = Rule, .scoreEachHit = Yes, .scoreThisTurn = Rule},
    .score = 1000,
    .sound = SoundManager::ClrSodaX};

// Matches SodaFake apart from its name and scoreThisTurn, which is forwarded since the main row
// makes it a Rule. A new Rule in the main row usually calls for a Forward here, or the fake cells
// will answer differently from the main one.
const ObstacleRow ObstacleCatalogue::ColoredSodaFake{.name = "ColoredSodaFakeItem",
                                                     .kind = ItemType::Soda,
                                                     .cells = 4,
                                                     .answers = {.fall = No,
                                                                 .tap = Yes,
                                                                 .bubble = Forward,
                                                                 .special = Yes,
                                                                 .booster = Yes,
                                                                 .neighbour = Forward,
                                                                 .scoreEachHit = Yes,
                                                                 .scoreThisTurn = Forward,
                                                                 .castShadow = No},
                                                     .score = 1000};

// Says only that it neither falls nor takes a bubble; hits of all sorts follow the defaults.
// Neighbour is unset too, so a changed default would alter how matches affect it.
const ObstacleRow ObstacleCatalogue::GiantPinata{.name = "GiantPinataItem",
                                                 .kind = ItemType::GiantPinata,
                                                 .cells = 4,
                                                 .answers = {.fall = No, .bubble = No},
                                                 .score = 5000,
                                                 .sound = SoundManager::GiantPinataX};

// Spells out tap, special and booster as Yes where the main row relies on defaults. shadowDrop is
// a Rule, so Resolve returns the item's default for it, while castShadow is fixed at No.
const ObstacleRow ObstacleCatalogue::GiantPinataFake{.name = "GiantPinataFakeItem",
                                                     .kind = ItemType::GiantPinata,
                                                     .cells = 4,
                                                     .answers = {.fall = No,
                                                                 .tap = Yes,
                                                                 .bubble = Forward,
                                                                 .special = Yes,
                                                                 .booster = Yes,
                                                                 .castShadow = No,
                                                                 .shadowDrop = Rule},
                                                     .score = 5000};

// Cells is written as 0, so code that loops or divides by this field must allow for zero. Points
// can come without an explosion, as scoreWithoutExplode is Yes, and whether each hit scores is
// left to a Rule.
const ObstacleRow ObstacleCatalogue::Billboard{.name = "BillboardItem",
                                               .kind = ItemType::Billboard,
                                               .cells = 0,
                                               .answers = {.fall = No,
                                                           .tap = No,
                                                           .bubble = No,
                                                           .neighbour = Yes,
                                                           .scoreEachHit = Rule,
                                                           .scoreWithoutExplode = Yes,
                                                           .raiseScore = Yes,
                                                           .shadowDrop = Yes},
                                               .score = 500,
                                               .sound = SoundManager::BillboardX};

// Follows the Billboard row, with two entries fewer: scoreEachHit is left at the default instead
// of being a Rule, and no sound is named. Cells is 0 here as well.
const ObstacleRow ObstacleCatalogue::Stone{.name = "StoneItem",
                                           .kind = ItemType::Stone,
                                           .cells = 0,
                                           .answers = {.fall = No,
                                                       .tap = No,
                                                       .bubble = No,
                                                       .neighbour = Yes,
                                                       .scoreWithoutExplode = Yes,
                                                       .raiseScore = Yes,
                                                       .shadowDrop = Yes},
                                           .score = 500};

// Refuses disco, special, booster and hammer, yet accepts glove and anvil. The 2 cells agree with
// the main cell plus the single offset from MultiCellFootprint::Blaster. No score is given.
const ObstacleRow ObstacleCatalogue::Blaster{.name = "BlasterItem",
                                             .kind = ItemType::Blaster,
                                             .cells = 2,
                                             .answers = {.fall = No,
                                                         .bubble = No,
                                                         .disco = No,
                                                         .special = No,
                                                         .booster = No,
                                                         .hammer = No,
                                                         .glove = Yes,
                                                         .anvil = Yes,
                                                         .castShadow = Yes}};

// Eight answers are forwarded, so the fake holds almost no opinion of its own; castShadow is the
// one fixed entry. Resolve can't supply the main item's answers, since Resolve(Forward, true) is
// true even where the Blaster row says No.
const ObstacleRow ObstacleCatalogue::BlasterFake{.name = "BlasterFakeItem",
                                                 .kind = ItemType::Blaster,
                                                 .cells = 2,
                                                 .answers = {.fall = Forward,
                                                             .bubble = Forward,
                                                             .disco = Forward,
                                                             .special = Forward,
                                                             .booster = Forward,
                                                             .hammer = Forward,
                                                             .glove = Forward,
                                                             .anvil = Forward,
                                                             .castShadow = Yes}};

// The long run of No entries overrides the item's defaults one by one, so a newly added kind of
// hit isn't refused until it gets an entry here too. Disco and collect have none and follow the
// defaults. shadowDrop is the single Yes.
const ObstacleRow ObstacleCatalogue::Wall{.name = "WallItem",
                                          .kind = ItemType::Wall,
                                          .cells = 0,
                                          .answers = {.fall = No,
                                                      .tap = No,
                                                      .bubble = No,
                                                      .special = No,
                                                      .booster = No,
                                                      .hammer = No,
                                                      .glove = No,
                                                      .anvil = No,
                                                      .neighbour = No,
                                                      .shadowDrop = Yes}};
