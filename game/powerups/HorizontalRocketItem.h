#pragma once
// The rocket that clears its row. When it fires it splits into two halves
// that fly apart from its cell, exploding each cell of the row as they pass
// it, one cell every ExplodeTime seconds, both directions together. While
// they fly the row rejects falls (the rocket holds its line itself, so its
// own cell is not held apart). VerticalRocketItem is the same along the
// column: everything that depends on the axis goes through the protected
// hooks below, so the two classes share one firing.
#include "game/powerups/RocketFlight.h"
#include "game/powerups/RocketHalf.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/SoundManager.h"

class Grid;

class HorizontalRocketItem : public SpecialItem {
public:
    // Seconds a half needs per cell.
    static float ExplodeTime;
    static constexpr int kScore = 250;
    static constexpr SoundManager::SoundEffect kFireSound = SoundManager::Rocket;
    static constexpr const char* kDieKey = "dieDelay";

    HorizontalRocketItem();
    ~HorizontalRocketItem() override;

    ItemType GetItemType() override { return ItemType::Rocket; }
    int GetScore() override { return kScore; }
    bool ShouldBlockFalls() override { return blocksFalls; }
    bool ShouldRejectFallInside() override { return false; }
    void AfterPoolInit() override;
    void OnBeforeRemove() override;
    void ExplodeCells() override;
    virtual bool IsHorizantal() { return true; }

    // The rocket picture of its orientation, the two halves and trails.
    void SetupItem();
    // Shows the halves (the rocket itself turns fully transparent when one
    // is shown) and restarts the requested trails. The third flag is unused.
    void SwitchToUseMode(bool showFirst, bool showSecond, bool, bool startFirstTrail, bool startSecondTrail);
    // The cell `distance` cells away in direction `sign` explodes
    // distance * ExplodeTime from now, run by the half; nothing off the board.
    void StepRocket(RocketHalf& half, int distance, int sign);
    // Explodes one cell for the rocket and adds its score; nothing off the board.
    void ExplodeLater(Grid* grid, int column, int row);
    void AcceptFallsInCurrentRow();
    // Removal one frame later.
    void Die();

    // The end-of-level bonus clears it: its rockets hold no waiting-fall blocker.
    void set_BlocksFalls(bool on) { blocksFalls = on; }
    bool get_LineHeld() const { return lineHeld; }
    int get_ScoreTally() const { return scoreTally; }
    RocketHalf& get_FirstHalf() { return firstHalf; }
    RocketHalf& get_SecondHalf() { return secondHalf; }

protected:
    // ---- what differs along the other axis ----
    virtual const char* RocketPicture() const;
    virtual void BuildHalves();
    // Cells of the line (columns for this rocket) and where on it the rocket fired.
    virtual int LineLength() const { return width; }
    virtual int FiringIndex() const { return column; }
    // The board position `offset` cells along the line from the firing cell.
    virtual void LinePosition(int offset, int& outColumn, int& outRow) const;
    // Flight lengths of the halves, in cells.
    virtual int FirstFlightCells() const { return RocketFlight::Left(column); }
    virtual int SecondFlightCells() const { return RocketFlight::Right(column); }
    // Unit step of the second half (the first flies the other way).
    virtual engine::Vec2 SecondDirection() const { return {1.f, 0.f}; }
    // The end of the firing: the line is released.
    virtual void EndFiring() { AcceptFallsInCurrentRow(); }

    // Raises the tally, lets the line accept falls again and removes the rocket.
    void ReleaseLine();
    // The cell `offset` cells along the line from the firing cell; none off the board.
    Cell* LineCell(int offset) const;

    Grid* grid = nullptr;
    int width = 0;
    int height = 0;
    int scoreTally = kScore;
    int column = 0;
    int row = 0;
    bool lineHeld = false;
    bool blocksFalls = true;
    RocketHalf firstHalf;
    RocketHalf secondHalf;
};
