#pragma once
// The level's score. RaiseScore is the one way to add a gain that the
// player sees: the total grows, the play screen redraws its score bar, and
// the gain floats up from where it was earned in the font of the colour
// that earned it. RaiseSudden adds without showing it.
//
// One instance per process, prepared per level by SceneReloadedSetups and
// destroyed by cleanUp at level tear-down (the next getInstance() starts at
// 0). It also holds the level's star thresholds and the end-of-level bonus,
// which the play screen starts once the level-clear logo has played.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "game/board/MatchType.h"
#include "game/turn/MovesLeftBonus.h"
#include "game/turn/ScoreStars.h"

class BoardLevel;

template <class T>
class LevelSlot;

class ScoreManager {
public:
    // How a gain floats: up this far in this long, scaled to the board's
    // scale times this, drawn at this order on the board node's parent.
    static constexpr float kFloatRise = 100.f;
    static constexpr float kFloatSeconds = 1.f;
    static constexpr float kFloatScale = 1.2f;
    static constexpr int kFloatDrawOrder = 20;

    static ScoreManager& getInstance();
    static ScoreManager* getIfExists();
    // Stops a bonus still running, then destroys the instance.
    static void cleanUp();

    // Score 0 and the level's star thresholds; any earlier bonus is dropped.
    void SceneReloadedSetups(BoardLevel* level);

    int32_t get_CurrentScore() const { return currentScore; }
    // Sets the score and has the score bar redrawn.
    void set_CurrentScore(int score);

    // A gain earned at a position of the board node, in the colour that
    // earned it; 0 does nothing.
    static void RaiseScore(int amount, engine::Vec2 position, MatchType colour);
    // Adds without redrawing the score bar and without a floating number.
    static void RaiseSudden(int amount);
    // The ".fnt" style of a colour's floating numbers (white for none and
    // anything that is not a cube colour).
    static std::string FontForColour(MatchType colour);

    BoardLevel* get_Level() const { return level; }

    // ---- stars ----
    ScoreStars& get_Stars() { return stars; }
    const ScoreStars& get_Stars() const { return stars; }
    // Stars to credit when the level is cleared (never fewer than lit).
    int get_StarsEarned() const { return stars.StarsEarned(currentScore); }

    // ---- the end-of-level bonus ----
    // The spare moves fly from the moves counter (a position in the board
    // node's parent) and turn items into rockets, which then all fire;
    // `onFinished` runs once when the board has been quiet for 15 frames
    // after the last rocket, or at once with no move to spare. A second
    // start in the same level does nothing.
    void StartMovesLeftBonus(engine::Vec2 movesLeftPos, std::function<void()> onFinished);
    bool IsBonusStarted() const { return bonus != nullptr; }
    bool IsBonusFinished() const;
    const MovesLeftBonus* get_Bonus() const { return bonus.get(); }
    // How the level in play makes its bonus (set by the builder).
    MovesLeftBonus::Starter bonusStarter;

    // The play screen redraws its score bar with the new total.
    std::function<void(int score)> scoreBarUpdater;

private:
    friend class LevelSlot<ScoreManager>;
    ScoreManager() = default;
    void ShowGain(int amount, engine::Vec2 position, MatchType colour) const;
    void DropBonus();

    int32_t currentScore = 0;
    BoardLevel* level = nullptr;
    ScoreStars stars;
    std::shared_ptr<MovesLeftBonus> bonus;
};
