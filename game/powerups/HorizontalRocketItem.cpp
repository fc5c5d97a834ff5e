/*
 * Fires a rocket along a line of cells, with the axis supplied by virtual hooks so that another
 * orientation can reuse the firing. ExplodeCells closes the line to falls, schedules the
 * explosions on the two halves and sends them flying. A flow explodes the firing cell, waits for
 * the longer flight, then calls EndFiring and reports the end. By default EndFiring leads to
 * ReleaseLine, which raises the tally, reopens the line and removes the rocket. lineHeld records
 * that the line is closed, so that OnBeforeRemove can reopen it if the rocket goes early.
 */
#include "game/powerups/HorizontalRocketItem.h"

#include <algorithm>
#include <string>

#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/powerups/PowerUpPictures.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"

// Shared by all rockets and read by DoubleRocketItem too, so a change here alters both firings.
float HorizontalRocketItem::ExplodeTime = 0.055f;

namespace {
constexpr float kCellPoints = 100.f;
}  // namespace

HorizontalRocketItem::HorizontalRocketItem() = default;
HorizontalRocketItem::~HorizontalRocketItem() = default;

const char* HorizontalRocketItem::RocketPicture() const { return PowerUpPictures::kHorizontalRocket; }

void HorizontalRocketItem::BuildHalves() {
    // Left half over x 0..50 of the rocket, right half over 50..100; the
    // trails sit on the edge where they meet.
    firstHalf.Build(*sprite, PowerUpPictures::kRocketLeft, {25.f, 50.f}, {50.f, 50.f});
    secondHalf.Build(*sprite, PowerUpPictures::kRocketRight, {75.f, 50.f}, {0.f, 50.f});
}

void HorizontalRocketItem::LinePosition(int offset, int& outColumn, int& outRow) const {
    // Offsets are signed: with column 3, offset -2 gives column 1 in the same row.
    outColumn = column + offset;
    outRow = row;
}

void HorizontalRocketItem::SetupItem() {
    PowerUpPictures::Show(*sprite, RocketPicture());
    // Built here and not in the constructor, where a derived class's BuildHalves would not be
    // reached.
    if (!firstHalf.IsBuilt()) BuildHalves();
}

void HorizontalRocketItem::AfterPoolInit() {
    SpecialItem::AfterPoolInit();
    sprite->setOpacity(255);
    sprite->unschedule(kDieKey);
    grid = nullptr;
    width = height = column = row = 0;
    // The tally starts at the rocket's own 250 points here, not in ExplodeCells, so a reused
    // rocket needs this call before it fires again.
    scoreTally = kScore;
    lineHeld = false;
    // Back to the default, so set_BlocksFalls(false) has to come after this call.
    blocksFalls = true;
    firstHalf.GoHome();
    secondHalf.GoHome();
}

void HorizontalRocketItem::OnBeforeRemove() {
    // A rocket removed in mid-flight must not leave its line closed.
    if (lineHeld) {
        // Walks the line from the fields stored at firing, so this must run before AfterPoolInit
        // resets them.
        for (int offset = -FiringIndex(); offset < LineLength() - FiringIndex(); ++offset) {
            if (Cell* cell = LineCell(offset)) cell->AcceptsFallInside();
        }
        lineHeld = false;
    }
    SpecialItem::OnBeforeRemove();
}

void HorizontalRocketItem::SwitchToUseMode(bool showFirst, bool showSecond, bool, bool startFirstTrail,
                                           bool startSecondTrail) {
    // Nothing here turns the opacity back up; AfterPoolInit does that for the next use.
    if (showFirst || showSecond) sprite->setOpacity(0);
    firstHalf.Show(showFirst);
    secondHalf.Show(showSecond);
    if (startFirstTrail) firstHalf.StartTrail();
    if (startSecondTrail) secondHalf.StartTrail();
}

Cell* HorizontalRocketItem::LineCell(int offset) const {
    int x = 0;
    int y = 0;
    LinePosition(offset, x, y);
    return grid ? grid->GetCell(x, y) : nullptr;
}

void HorizontalRocketItem::ExplodeCells() {
    engine::Ptr<HorizontalRocketItem> keep(this);
    SoundManager::playEffectSound(kFireSound);
    Cell* cell = FiringCell();
    grid = cell ? cell->grid : nullptr;
    // Without a firing cell the sizes and position are 0, so the loops below do nothing and no
    // line is held.
    width = grid ? grid->width : 0;
    height = grid ? grid->height : 0;
    column = cell ? cell->X : 0;
    row = cell ? cell->Y : 0;
    SwitchToUseMode(true, true, false, true, true);

    // Covers the whole line including the firing cell: with 9 columns and the rocket in column 3,
    // offsets run from -3 to 5.
    for (int offset = -FiringIndex(); offset < LineLength() - FiringIndex(); ++offset) {
        if (Cell* lineCell = LineCell(offset)) lineCell->RejectsFallInside();
    }
    lineHeld = grid != nullptr;

    conex::cnxFlow* flow = conex::cnxFlowManager::createFlow();
    // The grid has taken the rocket out of its cell by now: this normally
    // only shakes a bubble, or hits an item that arrived there.
    flow->once([keep] { keep->ExplodeLater(keep->grid, keep->column, keep->row); });
    const int here = FiringIndex();
    // Runs until both ends are passed. In that example distances 1 to 5 are tried, and StepRocket
    // drops the first half's steps at 4 and 5 as off the board.
    for (int distance = 1; here - distance >= 0 || here + distance < LineLength(); ++distance) {
        StepRocket(firstHalf, distance, -1);
        StepRocket(secondHalf, distance, +1);
    }
    const engine::Vec2 direction = SecondDirection();
    const int firstCells = FirstFlightCells();
    const int secondCells = SecondFlightCells();
    // The minus sign sends the first half against SecondDirection. Two cells mean 200 points in
    // 0.11 s, which keeps the picture level with the explosions.
    firstHalf.Fly(direction * (-kCellPoints * static_cast<float>(firstCells)),
                  static_cast<float>(firstCells) * ExplodeTime);
    secondHalf.Fly(direction * (kCellPoints * static_cast<float>(secondCells)),
                   static_cast<float>(secondCells) * ExplodeTime);

    // The line is released before the end is reported, so whoever is told finds it open to falls
    // again.
    flow->delay(static_cast<float>(std::max(firstCells, secondCells)) * ExplodeTime)
        ->once([keep] { keep->EndFiring(); })
        ->once([keep] { keep->CallExplodeFinished(); });
}

void HorizontalRocketItem::StepRocket(RocketHalf& half, int distance, int sign) {
    const int offset = distance * sign;
    if (!LineCell(offset) || !half.get_Sprite()) return;
    int x = 0;
    int y = 0;
    LinePosition(offset, x, y);
    engine::Ptr<HorizontalRocketItem> keep(this);
    Grid* board = grid;
    // The two halves can use the same keys because the timers sit on separate sprites. The cell at
    // distance 5 explodes after 0.275 s.
    half.get_Sprite()->scheduleOnce([keep, board, x, y](float) { keep->ExplodeLater(board, x, y); },
                                    static_cast<float>(distance) * ExplodeTime,
                                    "rocketStep" + std::to_string(distance));
}

void HorizontalRocketItem::ExplodeLater(Grid* board, int x, int y) {
    // The cell is looked up again when the step runs, from the board and position copied at
    // firing.
    Cell* cell = board ? board->GetCell(x, y) : nullptr;
    if (!cell) return;
    scoreTally += ExplodeCellAndScore(cell, LeftoverRule::Rocket, scoreTally);
}

void HorizontalRocketItem::AcceptFallsInCurrentRow() { ReleaseLine(); }

void HorizontalRocketItem::ReleaseLine() {
    // Keeps the rocket alive through this method, since RemoveSelf may drop the board's hold on
    // it.
    engine::Ptr<HorizontalRocketItem> keep(this);
    Cell* firing = grid ? grid->GetCell(column, row) : nullptr;
    // With no cell to ask, the score appears at the position worked out from the stored indices:
    // column 3, row 2 gives (300, 200).
    const engine::Vec2 at =
        firing ? firing->GetFrozenPosition()
               : engine::Vec2{static_cast<float>(column) * kCellPoints, static_cast<float>(row) * kCellPoints};
    ScoreManager::RaiseScore(scoreTally, at, MatchType::None);
    if (lineHeld) {
        for (int offset = -FiringIndex(); offset < LineLength() - FiringIndex(); ++offset) {
            if (Cell* cell = LineCell(offset)) cell->AcceptsFallInside();
        }
        // Cleared before the removal below, so that OnBeforeRemove does not reopen the line a
        // second time.
        lineHeld = false;
    }
    if (sprite->isVisible()) {
        Die();
    } else {
        RemoveSelf();
    }
}

void HorizontalRocketItem::Die() {
    engine::Ptr<HorizontalRocketItem> keep(this);
    // A delay of 0 still waits for the scheduler, so the removal happens outside the current call,
    // and the key lets AfterPoolInit cancel it.
    sprite->scheduleOnce([keep](float) { keep->RemoveSelf(); }, 0.f, kDieKey);
}
