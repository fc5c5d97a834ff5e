#pragma once
// Draws the board's background and frame once per level build, into the
// ten border slots every cell carries. Boards are not rectangles: each grid
// line and corner point is drawn exactly once, by the cell above and to the
// right of it, and the last column and top row close the frame, so pieces
// never overlap and nothing is drawn away from the board. Slots left unused
// are taken out of the scene, so an empty board costs no sprites.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

class Cell;
class Grid;

class BorderBuilder {
public:
    // Indices into the template list, in the image catalogue's order.
    enum Piece : int {
        NoPiece = -1,
        OuterLeftBottom = 0,
        BottomEdge = 1,
        OuterRightBottom = 2,
        LeftEdge = 3,
        CellBackground = 4,
        RightEdge = 5,
        OuterLeftTop = 6,
        TopEdge = 7,
        OuterRightTop = 8,
        PinchTopLeftBottomRight = 9,
        PinchTopRightBottomLeft = 10,
        InnerLeftBottom = 11,
        InnerRightBottom = 12,
        InnerLeftTop = 13,
        InnerRightTop = 14,
    };
    static constexpr int kTemplateCount = 15;

    // Cell slots, laid out like a numeric keypad around the cell's centre.
    enum Slot : int {
        BottomLeftSlot = 1,
        BottomSlot = 2,
        BottomRightSlot = 3,
        LeftSlot = 4,
        CentreSlot = 5,
        RightSlot = 6,
        TopLeftSlot = 7,
        TopSlot = 8,
        TopRightSlot = 9,
    };

    // A shorter template list leaves the missing pieces undrawn.
    BorderBuilder(Grid* grid, std::vector<engine::Ptr<engine::Sprite>> templates);

    // Fills the slots of every cell; once per level build.
    void Build();
    // Shows the slot with the template's picture; with no template (or no
    // slot sprite left) the slot stays as it is.
    void FillBorderSpace(Cell* cell, int slot, const engine::Sprite* templateSprite);
    // The piece for a grid corner point from which of the four cells around
    // it are on the board; NoPiece when none is.
    static Piece SelectCorner(bool TR, bool BR, bool TL, bool BL);
    // Removes from the scene, and forgets, every slot sprite not shown.
    void RemoveUnusedCells(Cell* cell);

private:
    // The cell exists and is on the board; cells off the grid are not.
    bool In(int x, int y) const;
    const engine::Sprite* Template(Piece piece) const;
    void Fill(Cell* cell, int slot, Piece piece) { FillBorderSpace(cell, slot, Template(piece)); }

    Grid* grid;
    std::vector<engine::Ptr<engine::Sprite>> templates;
};
