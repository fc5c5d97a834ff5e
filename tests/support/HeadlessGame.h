#pragma once
// The set-up a headless board needs, shared by the board tests and the
// benchmarks so that both play a board exactly as the game does: the
// game's singletons back to a fresh start with the fixed seed, a level and
// builder over a layout root, and a grid of cells 100 points apart.
// CleanUp() comes after the grid is gone: its cells still use the
// singletons while they go.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/platform/FileUtils.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/IGoalPanel.h"
#include "game/board/ImageLibrary.h"
#include "game/board/Mathf.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/board/BubbleController.h"
#include "game/board/CollectorItemsController.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"
#include "game/board/FallManager.h"

namespace HeadlessGame {

// The shipped pictures and effects, the fixed seed, and no state left over
// from an earlier board.
inline void Reset() {
    engine::FileUtils::getInstance().addSearchPath(PLIMBO_RES_DIR);
    Mathf::Random::Seed(12345);
    FallManager::cleanUp();
    ParticleLibrary::cleanUp();
    ImageLibrary::cleanup();
    ImageLibrary::getInstance().init();
    CollectorItemsController::getInstance().Reset();
    BubbleController::getInstance().Reset();
    Cell::ResetSharedFrameGuards();
}

// Lets go of what Reset and the level set up; the grid must be gone first.
inline void CleanUp() {
    LevelBuilder::ActiveLevel = nullptr;
    SoundManager::setEffectPlayer(nullptr);
    engine::Director::getInstance().reset();
    FallManager::cleanUp();
    ParticleLibrary::cleanUp();
    ImageLibrary::cleanup();
}

// A level of 20 moves and its builder, the active one, over a layout root
// that holds the board node, as the play screen lays them out.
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
    stage.builder = std::make_unique<LevelBuilder>(panel, stage.layoutRoot, stage.boardNode);
    stage.level = std::make_unique<Level>();
    stage.level->set_Builder(stage.builder.get());
    stage.level->moveCount = 20;
    stage.builder->currentLevel = stage.level.get();
    LevelBuilder::ActiveLevel = stage.level.get();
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
