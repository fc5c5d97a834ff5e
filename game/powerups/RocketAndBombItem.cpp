/*
 * Fires the fused rocket and bomb as one timed sequence. ExplodeCells() copies the cell's place
 * and the grid's size into members, stops falls into the nearby columns and creates the carriers
 * hidden; the sequence then calls Launch(), RestartTrails(), RemoveCarriers() and End() in that
 * order. The carriers' scheduled steps add to the shared scoreTally, which End() reports before
 * the item removes itself. Callbacks hold a counted pointer to the item, so it outlives its own
 * removal until they are gone.
 */
#include "game/powerups/RocketAndBombItem.h"
#include "game/powerups/RocketFlight.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/TiledEditorId.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/PowerUpPictures.h"
#include "game/powerups/VerticalRocketItem.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"

namespace {
// Distance between neighbouring cells; it sets both the carriers' starting offsets and the length
// of their flight.
constexpr float kCellPoints = 100.f;
constexpr int kDrawOrder = 350;
}  // namespace

RocketAndBombItem::RocketAndBombItem() = default;
RocketAndBombItem::~RocketAndBombItem() = default;

void RocketAndBombItem::SetupItem() {
    PowerUpPictures::Show(*sprite, PowerUpPictures::kBomb);
    // The mark is built once and kept, so a repeated call only shows the bomb picture again and
    // adds no second child.
    if (rocketMark) return;
    rocketMark = engine::Sprite::create();
    PowerUpPictures::Show(*rocketMark, PowerUpPictures::kHorizontalRocket);
    rocketMark->setPosition({50.f, 40.f});
    rocketMark->setScale(0.7f);
    rocketMark->setRotation(-30.f);
    sprite->addChild(rocketMark, 1);
}

void RocketAndBombItem::AfterPoolInit() {
    SpecialItem::AfterPoolInit();
    record.Reset();
    // A reused item must not go on with an old firing, and the next two lines undo the hiding done
    // in ExplodeCells().
    sprite->stopAllActionsByTag(kSequenceTag);
    sprite->setOpacity(255);
    if (rocketMark) rocketMark->setVisible(true);
    grid = nullptr;
    width = height = column = row = 0;
    scoreTally = 0;
    // Clearing only forgets the pointers; OnBeforeRemove() is what removes carriers and lets the
    // columns go.
    carriers.clear();
    heldColumns.clear();
}

void RocketAndBombItem::OnBeforeRemove() {
    engine::Ptr<RocketAndBombItem> keep(this);
    // Removal in mid-firing takes the carriers away at once, and their pending steps hang on their
    // sprites. After End() both lists are already empty and these calls do nothing.
    RemoveCarriers(true, true);
    RemoveCarriers(false, true);
    ReleaseColumns();
    record.Reset();
    SpecialItem::OnBeforeRemove();
}

// Adds up the waits in ExplodeCells(). Fired at (4, 4), the longest flight is max(7, 8, 9, 10) =
// 10 cells, so the total is 2.033 + 0.05 + 1.0 = 3.083 s.
float RocketAndBombItem::Duration(int column, int row) {
    return kMixSeconds + 0.05f + static_cast<float>(RocketFlight::Longest(column, row)) * 0.1f;
}

void RocketAndBombItem::ExplodeCells() {
    engine::Ptr<RocketAndBombItem> keep(this);
    SoundManager::playEffectSound(kMixSound);
    sprite->setOpacity(0);
    if (rocketMark) rocketMark->setVisible(false);

    Cell* cell = FiringCell();
    // Without a cell the size stays 0, so the column loop below never touches the null grid and
    // SendOut() schedules no steps.
    grid = cell ? cell->grid : nullptr;
    width = grid ? grid->width : 0;
    height = grid ? grid->height : 0;
    column = cell ? cell->X : 0;
    row = cell ? cell->Y : 0;
    position = cell ? cell->GetFrozenPosition() : sprite->getPosition();
    scoreTally = GetScore();

    // At column 0 this starts at x = -1, where a null cell is skipped. Each cell that rejects
    // falls is recorded, so ReleaseColumns() can undo exactly those calls.
    for (int x = column - 1; x <= column + 1; ++x) {
        for (int y = 0; y < height; ++y) {
            if (Cell* held = grid->GetCell(x, y)) {
                held->RejectsFallInside();
                heldColumns.push_back(held);
            }
        }
    }
    CreateCarriers();
    ParticleLibrary::getInstance().showRocketBombMix(position);

    // The 0.05 s taken off makes up for the 0.01 and 0.04 s waits after the launch. A longest
    // flight of 10 cells gives 0.95 s here.
    const float sweep = static_cast<float>(RocketFlight::Longest(column, row)) * 0.1f - 0.05f;
    auto sequence = engine::Sequence::create(engine::ActionList{
        engine::DelayTime::create(kMixSeconds),
        engine::CallFunc::create([keep] {
            ParticleLibrary::getInstance().showRocketBombExplode(keep->position);
            SoundManager::playEffectSound(kLaunchSound);
        }),
        engine::DelayTime::create(0.05f),
        engine::CallFunc::create([keep] { keep->Launch(); }),
        engine::DelayTime::create(0.01f),
        engine::DelayTime::create(0.04f),
        engine::CallFunc::create([keep] { keep->RestartTrails(); }),
        engine::DelayTime::create(sweep),
        engine::CallFunc::create([keep] { keep->RemoveCarriers(true, false); }),
        engine::CallFunc::create([keep] { keep->End(); }),
    });
    // The tag is how AfterPoolInit() finds this sequence and stops it.
    sequence->setTag(kSequenceTag);
    sprite->runAction(sequence);
}

void RocketAndBombItem::CreateCarriers() {
    carriers.clear();
    // Three lines with two directions each give six carriers, and the second loop adds six more.
    // Line -1 starts 100 points below the combo here, and 100 points to its left in the second
    // loop.
    for (int line = -1; line <= 1; ++line) {
        for (int sign : {-1, +1}) {
            const engine::Vec2 offset{0.f, kCellPoints * static_cast<float>(line)};
            carriers.push_back({CreateCarrier(true, position + offset), true, line, sign});
        }
    }
    for (int line = -1; line <= 1; ++line) {
        for (int sign : {-1, +1}) {
            const engine::Vec2 offset{kCellPoints * static_cast<float>(line), 0.f};
            carriers.push_back({CreateCarrier(false, position + offset), false, line, sign});
        }
    }
}

engine::Ptr<HorizontalRocketItem> RocketAndBombItem::CreateCarrier(bool horizontal, engine::Vec2 at) {
    // Made by the board's factory but never "created" for the level: a
    // carrier is not on the board, so it must not count as a rocket there.
    const TiledEditorId id = horizontal ? TiledEditorIds::HorizontalRocket : TiledEditorIds::VerticalRocket;
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    engine::Ptr<Item> made = builder ? builder->CreateItemInternal(ItemDescription(ItemType::Rocket, id)) : nullptr;
    // A null item and an item of another class both give null here, so either one leads to the
    // fallback, which must do the setup and the attaching to the parent itself.
    engine::Ptr<HorizontalRocketItem> carrier(dynamic_cast<HorizontalRocketItem*>(made.get()));
    if (!carrier) {
        if (horizontal) {
            carrier = engine::make<HorizontalRocketItem>();
        } else {
            carrier = engine::make<VerticalRocketItem>();
        }
        carrier->SetupItem();
        if (engine::Node* parent = sprite->getParent()) parent->addChild(carrier->sprite, kDrawOrder);
    }
    carrier->AfterPoolInit();
    carrier->sprite->setPosition(at);
    carrier->sprite->setVisible(false);
    return carrier;
}

void RocketAndBombItem::Launch() {
    for (Carrier& carrier : carriers) SendOut(carrier);
}

void RocketAndBombItem::SendOut(Carrier& carrier) {
    HorizontalRocketItem& rocket = *carrier.rocket;
    const bool second = carrier.sign > 0;  // right or up
    rocket.sprite->setVisible(true);
    // The last two flags stay false here; RestartTrails() repeats the call 0.05 s later with the
    // one for the flying half set.
    rocket.SwitchToUseMode(!second, second, false, false, false);

    const int steps = carrier.horizontal ? width : height;
    const int lineColumn = carrier.horizontal ? column : column + carrier.line;
    const int lineRow = carrier.horizontal ? row + carrier.line : row;
    // A combo on row 0 has a line at row -1: that carrier still flies, but explodes nothing.
    const bool lineOnBoard =
        carrier.horizontal ? lineRow >= 0 && lineRow < height : lineColumn >= 0 && lineColumn < width;
    engine::Ptr<RocketAndBombItem> keep(this);
    Grid* board = grid;
    // The count starts at 0, so both carriers of a line explode the cell they set out from. Each
    // tries the full width or height, and steps past the edge are skipped.
    for (int i = 0; lineOnBoard && i < steps; ++i) {
        const int x = carrier.horizontal ? lineColumn + carrier.sign * i : lineColumn;
        const int y = carrier.horizontal ? lineRow : lineRow + carrier.sign * i;
        if (!board->GetCell(x, y)) continue;  // off the board
        // The step runs on the carrier's sprite and has a name of its own, so the steps of one
        // carrier stay distinct.
        rocket.sprite->scheduleOnce([keep, board, x, y](float) { keep->scoreTally += keep->Explode(board, x, y); },
                                    kFirstStepSeconds + HorizontalRocketItem::ExplodeTime * static_cast<float>(i),
                                    "carrierStep" + std::to_string(i));
    }
    const engine::Vec2 direction =
        (carrier.horizontal ? engine::Vec2{1.f, 0.f} : engine::Vec2{0.f, 1.f}) * static_cast<float>(carrier.sign);
    // One cell per ExplodeTime keeps the picture level with the explosions: 9 steps cover 900
    // points in 9 times ExplodeTime. The second move then carries it 500 points further.
    rocket.sprite->runAction(
        engine::Sequence::create(engine::MoveBy::create(HorizontalRocketItem::ExplodeTime * static_cast<float>(steps),
                                                        direction * (kCellPoints * static_cast<float>(steps))),
                                 engine::MoveBy::create(kFlyOnSeconds, direction * kFlyOnPoints)));
}

void RocketAndBombItem::RestartTrails() {
    for (Carrier& carrier : carriers) {
        const bool second = carrier.sign > 0;
        carrier.rocket->SwitchToUseMode(!second, second, false, !second, second);
    }
}

int RocketAndBombItem::Explode(Grid* board, int x, int y) {
    Cell* cell = board ? board->GetCell(x, y) : nullptr;
    if (!cell) return 0;
    return ExplodeCellAndScore(cell, LeftoverRule::Rocket, scoreTally);
}

void RocketAndBombItem::RemoveCarriers(bool horizontal, bool now) {
    for (auto it = carriers.begin(); it != carriers.end();) {
        if (it->horizontal != horizontal) {
            ++it;
            continue;
        }
        now ? it->rocket->RemoveSelf() : it->rocket->Die();
        // erase() returns the next carrier, so the iterator is not advanced as well.
        it = carriers.erase(it);
    }
}

void RocketAndBombItem::ReleaseColumns() {
    for (Cell* cell : heldColumns) cell->AcceptsFallInside();
    // Emptied so that a second call cannot accept falls twice for one cell.
    heldColumns.clear();
}

void RocketAndBombItem::End() {
    // RemoveSelf() may drop the last other reference, and CallExplodeFinished() still has to run
    // on this object afterwards.
    engine::Ptr<RocketAndBombItem> keep(this);
    ScoreManager::RaiseScore(scoreTally, position, MatchType::None);
    RemoveCarriers(false, false);
    ReleaseColumns();
    record.ReleaseCells();
    RemoveSelf();
    CallExplodeFinished();
}
