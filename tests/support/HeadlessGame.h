#pragma once
// The set-up a headless board needs, shared by the board tests and the
// benchmarks so that both play a board exactly as the game does: a level
// and builder over a layout root (the builder makes a fresh level context,
// so nothing is left over from an earlier board), the shipped pictures and
// effects, the fixed seed, and a grid of cells 100 points apart. Drop the
// grid before the stage's builder: its cells still use the level's parts
// while they go.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Node.h"
#include "engine/platform/FileUtils.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/IGoalPanel.h"
#include "game/board/ImageLibrary.h"
#include "game/board/Mathf.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelContext.h"

namespace HeadlessGame {

// A level of 20 moves and its builder, the active one, over a layout root
// that holds the board node, as the play screen lays them out; the random
// source seeded with 12345.
struct Stage {
    engine::Ptr<engine::Node> layoutRoot;
    engine::Ptr<engine::Node> boardNode;
    std::unique_ptr<LevelBuilder> builder;
    std::unique_ptr<Level> level;
};

inline Stage NewStage(IGoalPanel* panel) {
    Stage stage;
    stage.layoutRoot = engine::Node::create();
    stage.boardNode = engine::Node::create();
    stage.layoutRoot->addChild(stage.boardNode);
    engine::FileUtils::getInstance().addSearchPath(PLIMBO_RES_DIR);
    stage.builder = std::make_unique<LevelBuilder>(panel, stage.layoutRoot, stage.boardNode);
    ImageLibrary::getInstance().init();
    Mathf::Random::Seed(12345);
    stage.level = std::make_unique<Level>();
    stage.level->set_Builder(stage.builder.get());
    stage.level->moveCount = 20;
    stage.builder->currentLevel = stage.level.get();
    LevelBuilder::set_ActiveLevel(stage.level.get());
    return stage;
}

// Columns of width x height cells on the board node, each at its place as
// the level builder puts it; exists(x, y) says which cells exist.
inline Grid::Columns NewCells(engine::Node* boardNode, int width, int height,
                              const std::function<bool(int x, int y)>& exists) {
    Grid::Columns columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            auto cell = std::make_unique<Cell>();
            cell->X = x;
            cell->Y = y;
            cell->initRenderer(boardNode, {x * 100.f, y * 100.f});
            cell->exists = exists(x, y);
            columns[static_cast<size_t>(x)].push_back(std::move(cell));
        }
    }
    return columns;
}

// Those cells as a linked grid, the level's.
inline std::unique_ptr<Grid> NewGrid(engine::Node* boardNode, Level* level, int width, int height,
                                     const std::function<bool(int x, int y)>& exists) {
    auto grid = std::make_unique<Grid>(NewCells(boardNode, width, height, exists));
    grid->level = level;
    level->set_Grid(grid.get());
    grid->LinkCells();
    return grid;
}

}  // namespace HeadlessGame
