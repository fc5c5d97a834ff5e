#pragma once
// The level's score. RaiseScore is the one way to add a gain that the
// player sees; RaiseSudden adds without showing it. One instance per
// process, prepared per level by SceneReloadedSetups and destroyed by
// cleanUp at level tear-down (the next getInstance() starts at 0).
#include <cstdint>
#include <functional>

#include "engine/core/Geometry.h"
#include "game/board/MatchType.h"

class Level;

class ScoreManager {
public:
    static ScoreManager& getInstance();
    static ScoreManager* getIfExists();
    static void cleanUp();

    // Score 0 for the level.
    void SceneReloadedSetups(Level* level);

    int32_t get_CurrentScore() const { return currentScore; }
    // Sets the score and has the score bar redrawn.
    void set_CurrentScore(int score);

    // A gain earned at a position of the board node, in the colour that
    // earned it; 0 does nothing.
    static void RaiseScore(int amount, engine::Vec2 position, MatchType colour);
    // Adds without redrawing the score bar and without a floating number.
    static void RaiseSudden(int amount);

    Level* get_Level() const { return level; }

    // The play screen redraws its score bar with the new total.
    std::function<void(int score)> scoreBarUpdater;

private:
    ScoreManager() = default;

    int32_t currentScore = 0;
    Level* level = nullptr;
};
