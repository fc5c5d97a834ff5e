#pragma once
// A bare board shape for border tests: cells without items, from a picture
// whose first line is the top row ("X" on the board, "." off it), each cell
// put into the board node at its centre as the level builder does.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"

namespace bordertest {

inline std::unique_ptr<Grid> ShapeGrid(const std::vector<std::string>& picture, engine::Node* boardNode) {
    const int height = static_cast<int>(picture.size());
    const int width = height > 0 ? static_cast<int>(picture.front().size()) : 0;
    Grid::Columns columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            auto cell = std::make_unique<Cell>();
            cell->X = x;
            cell->Y = y;
            cell->initRenderer(boardNode, {x * 100.f, y * 100.f});
            cell->exists = picture[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)] == 'X';
            columns[static_cast<size_t>(x)].push_back(std::move(cell));
        }
    }
    return std::make_unique<Grid>(std::move(columns));
}

}  // namespace bordertest
