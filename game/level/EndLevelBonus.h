#pragma once
// The moves-left bonus of a won level. Each spare move flies as a trail from
// the moves counter to a random replaceable item and turns it into a rocket
// worth 2000 points; then the rockets on the board are set off one after
// another, from the top row down, until none is left, and the bonus ends
// once the board has been quiet for 15 frames.
//
// Its steps run long after Start returns (trail actions, a flow), so each
// holds the bonus by a shared pointer; Cancel() at level tear-down makes
// every later step do nothing, because the level they point to is going.
// A trail landing on a cell whose item has changed in the meantime (the
// first rockets may already be clearing lines) converts nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/services/SoundManager.h"
#include "game/turn/MovesLeftBonus.h"

class Cell;
class Grid;
class Level;

class EndLevelBonus : public MovesLeftBonus, public std::enable_shared_from_this<EndLevelBonus> {
public:
    static constexpr int kPointsPerMove = 2000;
    static constexpr float kTrailStagger = 0.2f;  // between trail starts
    static constexpr float kTrailGrowSeconds = 0.192f;
    static constexpr float kTrailSecondsPerPoint = 0.075f / 100.f;
    static constexpr float kTrailStartScale = 0.01f;
    static constexpr int kTrailDrawOrder = 29;
    static constexpr const char* kTrailPicture = "particle/trail.png";
    static constexpr float kRocketStartScale = 0.2f;
    static constexpr float kRocketGrowSeconds = 0.15f;
    static constexpr float kFiringLead = 0.5f;  // after the last trail start
    static constexpr float kRocketGap = 0.2f;   // between two rockets set off
    static constexpr int kQuietFramesToFinish = 15;
    static constexpr SoundManager::SoundEffect kTrailSound = SoundManager::BonusStart;
    static constexpr SoundManager::SoundEffect kConvertSound = SoundManager::BonusEnd;

    // Starts the bonus for the level (see the class comment). `movesLeftPos`
    // is the moves counter in the board node's parent; `onFinished` runs
    // once, at once when no move is spare.
    // Lets the score manager start this level's bonus when the level is won.
    static void ServeLevel(Level& level);
    static std::shared_ptr<EndLevelBonus> Start(Level& level, engine::Vec2 movesLeftPos,
                                                std::function<void()> onFinished);

    // Nothing of the bonus runs any more; onFinished is not called.
    void Cancel() override;

    bool IsFinished() const override { return finished; }
    // Trails launched (spare moves that found an item).
    int get_Trails() const { return trails; }
    int get_Converted() const { return converted; }
    int get_QuietFrames() const { return quietFrames; }

    // Start() makes and begins one; a bonus is only used through it.
    EndLevelBonus(Level& level, std::function<void()> onFinished);

private:
    void Begin(engine::Vec2 movesLeftPos);
    // Cells whose item may become a rocket, in walk order.
    std::vector<Cell*> Candidates() const;
    void LaunchTrail(int k, int n, Cell* target, engine::Vec2 movesLeftPos);
    engine::Ptr<engine::Node> CreateTrail(engine::Vec2 from, engine::Vec2 to) const;
    void ConvertTarget(Cell* cell);
    // The firing step: true while a rocket was set off now.
    bool FireNextRocket();
    void StartFiringFlow(int n);
    void Finish();
    engine::Node* BoardNode() const;
    Grid* get_Grid() const;

    Level* level;
    std::function<void()> onFinished;
    bool cancelled = false;
    bool finished = false;
    int trails = 0;
    int converted = 0;
    int quietFrames = 0;
};
