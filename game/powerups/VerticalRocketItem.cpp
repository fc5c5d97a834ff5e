/*
 * Turns the inherited rocket firing onto a column by supplying the picture, the two halves and the
 * step from a line offset to a cell.
 */
#include "game/powerups/VerticalRocketItem.h"

#include "game/powerups/PowerUpPictures.h"

VerticalRocketItem::VerticalRocketItem() = default;
VerticalRocketItem::~VerticalRocketItem() = default;

const char* VerticalRocketItem::RocketPicture() const { return PowerUpPictures::kVerticalRocket; }

void VerticalRocketItem::BuildHalves() {
    // Bottom half over y 0..50 of the rocket, top half over 50..100 (y up).
    firstHalf.Build(*sprite, PowerUpPictures::kRocketBottom, {50.f, 25.f}, {50.f, 50.f});
    secondHalf.Build(*sprite, PowerUpPictures::kRocketTop, {50.f, 75.f}, {50.f, 0.f});
}

void VerticalRocketItem::LinePosition(int offset, int& outColumn, int& outRow) const {
    // From column 4 and row 2, offset -2 gives (4, 0) and offset 3 gives (4, 5).
    outColumn = column;
    outRow = row + offset;
}

void VerticalRocketItem::AcceptFallsInCurrentColoumn() { ReleaseLine(); }
