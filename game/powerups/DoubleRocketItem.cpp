/*
 * Fires a fused pair of rockets along the row and the column of its cell. ExplodeCells records the
 * board and firing position, swaps the picture for four flying halves and starts a tagged
 * sequence. After a short wait that sequence explodes the firing cell, and Launch schedules the
 * other cells on the halves' sprites and sends the halves off. The explosions add to scoreTally,
 * which AllowFalls raises once the longest flight is over, before it lowers the fall blocker and
 * arranges the removal.
 */
#include "game/powerups/DoubleRocketItem.h"
#include "game/powerups/RocketFlight.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/powerups/HorizontalRocketItem.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/PowerUpPictures.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"

namespace {
// Turns a number of cells into a flight distance in points.
constexpr float kCellPoints = 100.f;

// Column and row steps of each half.
constexpr int kStepX[DoubleRocketItem::HalfCount] = {-1, 1, 0, 0};
// Read at the same index as kStepX, so the order must match the Half enum: Left is (-1, 0), Right
// (1, 0), Down (0, -1), Up (0, 1).
constexpr int kStepY[DoubleRocketItem::HalfCount] = {0, 0, -1, 1};
}  // namespace

DoubleRocketItem::DoubleRocketItem() = default;
DoubleRocketItem::~DoubleRocketItem() = default;

void DoubleRocketItem::SetupItem() {
    PowerUpPictures::Show(*sprite, PowerUpPictures::kHorizontalRocket);
    // crossMark also stands for the halves having been built, since they are made together below.
    if (crossMark) return;
    crossMark = engine::Sprite::create();
    PowerUpPictures::Show(*crossMark, PowerUpPictures::kVerticalRocket);
    crossMark->setPosition({50.f, 50.f});
    sprite->addChild(crossMark, 1);
    // The same halves as the rockets', meeting at the centre.
    halves[Left].Build(*sprite, PowerUpPictures::kRocketLeft, {25.f, 50.f}, {50.f, 50.f});
    halves[Right].Build(*sprite, PowerUpPictures::kRocketRight, {75.f, 50.f}, {0.f, 50.f});
    // The down half carries its trail at its top edge and the up half at its bottom edge, so both
    // trails start at y 50 of the sprite.
    halves[Down].Build(*sprite, PowerUpPictures::kRocketBottom, {50.f, 25.f}, {50.f, 50.f});
    halves[Up].Build(*sprite, PowerUpPictures::kRocketTop, {50.f, 75.f}, {50.f, 0.f});
}

void DoubleRocketItem::AfterPoolInit() {
    SpecialItem::AfterPoolInit();
    record.Reset();
    sprite->stopAllActionsByTag(kSequenceTag);
    // A removal still pending from an earlier use would take the reused item off the board.
    sprite->unschedule(kRemoveKey);
    // Undoes what the firing hid: the main picture, the cross mark and the places of the halves.
    sprite->setOpacity(255);
    if (crossMark) crossMark->setVisible(true);
    for (RocketHalf& half : halves) half.GoHome();
    grid = nullptr;
    width = height = column = row = 0;
    scoreTally = 0;
    holdsFalls = false;
}

void DoubleRocketItem::OnBeforeRemove() {
    record.Reset();
    LowerFallBlocker();  // removed before its end: the blocker must not stay up
    SpecialItem::OnBeforeRemove();
}

void DoubleRocketItem::OnExplodeSelf() {
    if (Cell* cell = get_CurrentCell()) ParticleLibrary::getInstance().createSpecialItem(cell->GetFrozenPosition());
}

int DoubleRocketItem::FlightCells(Half half) const {
    switch (half) {
        case Left: return RocketFlight::Left(column);
        case Right: return RocketFlight::Right(column);
        case Down: return RocketFlight::Down(row);
        case Up: return RocketFlight::Up(row);
        // HalfCount is just the array size; it has no flight and falls through to 0.
        case HalfCount: break;
    }
    return 0;
}

float DoubleRocketItem::Duration(int column_, int row_) {
    const int longest = RocketFlight::Longest(column_, row_);
    // Must match the delays in ExplodeCells. With a longest flight of 9 cells this is 0.4 + 9 *
    // 0.055 + 0.1 = 0.995 s.
    return kWaitSeconds + HorizontalRocketItem::ExplodeTime * static_cast<float>(longest) + 0.1f;
}

void DoubleRocketItem::ExplodeCells() {
    engine::Ptr<DoubleRocketItem> keep(this);
    SoundManager::playEffectSound(kFireSound);
    scoreTally = GetScore();
    Cell* cell = FiringCell();
    grid = cell ? cell->grid : nullptr;
    // Without a firing cell the sizes are 0, so Launch schedules nothing and ExplodeLater returns
    // on the null grid, yet the sequence still reaches its end and lowers the blocker.
    width = grid ? grid->width : 0;
    height = grid ? grid->height : 0;
    column = cell ? cell->X : 0;
    row = cell ? cell->Y : 0;
    FallManager::getInstance().IncreaseWaitingFallBlocker();
    holdsFalls = true;
    // Made transparent, not invisible, because AllowFalls asks isVisible() to choose between a
    // delayed and an immediate removal.
    sprite->setOpacity(0);
    if (crossMark) crossMark->setVisible(false);
    for (RocketHalf& half : halves) half.Show(true);

    const float longest =
        static_cast<float>(std::max({FlightCells(Left), FlightCells(Right), FlightCells(Down), FlightCells(Up)}));
    auto sequence = engine::Sequence::create(engine::ActionList{
        engine::DelayTime::create(kWaitSeconds),
        engine::CallFunc::create([keep] {
            for (RocketHalf& half : keep->halves) half.StartTrail();
        }),
        engine::CallFunc::create([keep] { keep->ExplodeLater(keep->grid, keep->column, keep->row); }),
        engine::CallFunc::create([keep] { keep->Launch(); }),
        engine::DelayTime::create(HorizontalRocketItem::ExplodeTime * longest + 0.1f),
        engine::CallFunc::create([keep] {
            keep->AllowFalls();
            keep->CallExplodeFinished();
        }),
    });
    sequence->setTag(kSequenceTag);
    sprite->runAction(sequence);
}

void DoubleRocketItem::Launch() {
    engine::Ptr<DoubleRocketItem> keep(this);
    Grid* board = grid;
    const float step = HorizontalRocketItem::ExplodeTime;
    // Goes outwards until no direction is on the board. Fired at (2, 4) on a 9 by 9 board, left
    // ends at distance 2, up and down at 4, right at 6, and distance 7 breaks the loop.
    for (int d = 1;; ++d) {
        bool anyOnBoard = false;
        for (int h = 0; h < HalfCount; ++h) {
            const int x = column + kStepX[h] * d;
            const int y = row + kStepY[h] * d;
            if (x < 0 || x >= width || y < 0 || y >= height) continue;
            anyOnBoard = true;
            engine::Sprite* runner = halves[static_cast<size_t>(h)].get_Sprite();
            if (!runner) continue;
            // The key holds just the distance, which is enough because the four directions use
            // different sprites. The board and position are copied, so the step does not depend on
            // the item's fields.
            runner->scheduleOnce([keep, board, x, y](float) { keep->ExplodeLater(board, x, y); },
                                 step * static_cast<float>(d), "doubleRocketStep" + std::to_string(d));
        }
        if (!anyOnBoard) break;
    }
    for (int h = 0; h < HalfCount; ++h) {
        const float cells = static_cast<float>(FlightCells(static_cast<Half>(h)));
        const engine::Vec2 direction{static_cast<float>(kStepX[h]), static_cast<float>(kStepY[h])};
        // Distance and time both grow with the cell count, so the halves share one speed: 4 cells
        // are 400 points in 0.22 s, in step with the explosions scheduled above.
        halves[static_cast<size_t>(h)].Fly(direction * (kCellPoints * cells), cells * step);
    }
}

void DoubleRocketItem::ExplodeLater(Grid* board, int x, int y) {
    Cell* cell = board ? board->GetCell(x, y) : nullptr;
    if (!cell) return;
    // The running tally goes in as it stood before this cell, and the points that come back are
    // added to it.
    scoreTally += ExplodeCellAndScore(cell, LeftoverRule::Rocket, scoreTally);
}

void DoubleRocketItem::AllowFalls() {
    engine::Ptr<DoubleRocketItem> keep(this);
    record.ReleaseCells();
    Cell* firing = grid ? grid->GetCell(column, row) : nullptr;
    const engine::Vec2 at = firing ? firing->GetFrozenPosition() : sprite->getPosition();
    ScoreManager::RaiseScore(scoreTally, at, MatchType::None);
    LowerFallBlocker();
    if (sprite->isVisible()) {
        // Scheduled under a key so that AfterPoolInit can cancel it.
        sprite->scheduleOnce([keep](float) { keep->RemoveSelf(); }, kRemoveSeconds, kRemoveKey);
    } else {
        RemoveSelf();
    }
}

void DoubleRocketItem::LowerFallBlocker() {
    // AllowFalls normally gets here first; the call from OnBeforeRemove then finds the flag
    // cleared and changes nothing.
    if (!holdsFalls) return;
    holdsFalls = false;
    FallManager::getInstance().DecreaseWaitingFallBlocker();
}
