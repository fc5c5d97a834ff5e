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
#include "tests/support/HeadlessGame.h"

namespace bordertest {

inline std::unique_ptr<Grid> ShapeGrid(const std::vector<std::string>& picture, engine::Node* boardNode) {
    const int height = static_cast<int>(picture.size());
    const int width = height > 0 ? static_cast<int>(picture.front().size()) : 0;
    return std::make_unique<Grid>(HeadlessGame::NewCells(boardNode, width, height, [&](int x, int y) {
        return picture[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)] == 'X';
    }));
}

}  // namespace bordertest
