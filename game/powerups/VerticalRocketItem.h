#pragma once
// The rocket that clears its column: the horizontal rocket's firing along
// the other axis, with the first half flying down and the second up.
#include "game/powerups/HorizontalRocketItem.h"

class VerticalRocketItem : public HorizontalRocketItem {
public:
    VerticalRocketItem();
    ~VerticalRocketItem() override;

    bool CanCastShadow() override { return true; }
    bool IsHorizantal() override { return false; }
    void AcceptFallsInCurrentColoumn();

protected:
    const char* RocketPicture() const override;
    void BuildHalves() override;
    int LineLength() const override { return height; }
    int FiringIndex() const override { return row; }
    void LinePosition(int offset, int& outColumn, int& outRow) const override;
    int FirstFlightCells() const override { return RocketFlight::Down(row); }
    int SecondFlightCells() const override { return RocketFlight::Up(row); }
    engine::Vec2 SecondDirection() const override { return {0.f, 1.f}; }
    void EndFiring() override { AcceptFallsInCurrentColoumn(); }
};
