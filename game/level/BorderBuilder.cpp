/*
 * Draws the board's background and frame by choosing a piece for the slots of each cell. A cell
 * handles its centre, its bottom and left sides and its bottom-left corner, so a shared side is
 * drawn once, by the cell above it or to its right. Cells that do not exist take part too, since
 * they carry the edges of existing neighbours below and to the left. The last column and top row
 * add the sides no further cell would draw.
 */
#include "game/level/BorderBuilder.h"

#include <array>
#include <utility>

#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/ImageLibrary.h"

BorderBuilder::BorderBuilder(Grid* grid_, std::vector<engine::Ptr<engine::Sprite>> templates_)
    : grid(grid_), templates(std::move(templates_)) {}

// The arguments say which of the four cells around one corner point exist. With only the top right
// one the index is 8, OuterLeftBottom, that cell's own corner; with both right ones it is 8 + 4 =
// 12, a straight LeftEdge.
BorderBuilder::Piece BorderBuilder::SelectCorner(bool TR, bool BR, bool TL, bool BL) {
    // Indexed by the bits TR BR TL BL, TR the highest.
    // clang-format off
    static constexpr std::array<Piece, 16> kCorner = {
        NoPiece,          OuterRightTop,           OuterRightBottom,        RightEdge,
        OuterLeftTop,     TopEdge,                 PinchTopLeftBottomRight, InnerRightTop,
        OuterLeftBottom,  PinchTopRightBottomLeft, BottomEdge,              InnerRightBottom,
        LeftEdge,         InnerLeftTop,            InnerLeftBottom,         CellBackground,
    };
    // clang-format on
    return kCorner[(TR ? 8u : 0u) | (BR ? 4u : 0u) | (TL ? 2u : 0u) | (BL ? 1u : 0u)];
}

// A position without a cell counts as empty, so Build can ask about neighbours beyond the board's
// rim.
bool BorderBuilder::In(int x, int y) const {
    const Cell* cell = grid->GetCell(x, y);
    return cell && cell->exists;
}

const engine::Sprite* BorderBuilder::Template(Piece piece) const {
    // A piece outside the templates yields null, which FillBorderSpace takes as nothing to draw.
    if (piece < 0 || piece >= static_cast<int>(templates.size())) return nullptr;
    return templates[static_cast<size_t>(piece)].get();
}

void BorderBuilder::Build() {
    if (!grid) return;
    for (Cell* cell : grid->WalkOnAll()) {
        const int x = cell->X;
        const int y = cell->Y;
        const bool here = In(x, y);
        const bool below = In(x, y - 1);
        const bool left = In(x - 1, y);

        if (here) Fill(cell, CentreSlot, CellBackground);
        if (here) {
            Fill(cell, BottomSlot, below ? CellBackground : BottomEdge);
        } else if (below) {
            // The edge is named for the cell below: this empty cell's bottom side is that cell's
            // top.
            Fill(cell, BottomSlot, TopEdge);
        }
        if (here && left) {
            Fill(cell, LeftSlot, CellBackground);
        } else if (left) {
            Fill(cell, LeftSlot, RightEdge);
        } else if (here) {
            Fill(cell, LeftSlot, LeftEdge);
        }
        // The corner point lies at this cell's bottom left, so the cell itself is the top right of
        // the four.
        Fill(cell, BottomLeftSlot, SelectCorner(here, below, left, In(x - 1, y - 1)));

        // The right column and the top row close the frame.
        const bool lastColumn = x == grid->width - 1;
        const bool topRow = y == grid->height - 1;
        if (lastColumn) {
            if (here) Fill(cell, RightSlot, RightEdge);
            // The two right-hand cells would lie off the board. With this cell alone the index is
            // 2, OuterRightBottom; with the one below as well it is 3, RightEdge.
            Fill(cell, BottomRightSlot, SelectCorner(false, false, here, below));
            if (topRow && here) Fill(cell, TopRightSlot, OuterRightTop);
        }
        if (topRow) {
            if (here) Fill(cell, TopSlot, TopEdge);
            Fill(cell, TopLeftSlot, SelectCorner(false, here, false, left));
        }
        // Must follow all the fills of this cell, because a piece still hidden now is removed for
        // good. Doing it inside the loop is possible since each pass fills only its own cell's
        // slots.
        RemoveUnusedCells(cell);
    }
}

void BorderBuilder::FillBorderSpace(Cell* cell, int slot, const engine::Sprite* templateSprite) {
    if (!cell || !templateSprite || slot < 0 || slot >= Cell::kPieceCount) return;
    engine::Sprite* piece = cell->pieces[static_cast<size_t>(slot)].get();
    if (!piece) return;  // removed by an earlier build
    piece->setVisible(true);
    ImageLibrary::CopySprite(piece, templateSprite);
}

void BorderBuilder::RemoveUnusedCells(Cell* cell) {
    if (!cell) return;
    // Taken by reference, so the reset empties the cell's own slot; FillBorderSpace later
    // recognises it by the null pointer.
    for (auto& piece : cell->pieces) {
        if (!piece || piece->isVisible()) continue;
        piece->removeFromParent();
        piece.reset();
    }
}
