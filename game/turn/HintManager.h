#pragma once
// Shows the player what the board offers, and notices when it offers
// nothing. Every frame it is allowed to work, it scans all groups of the
// board once: cubes of a group big enough for a power-up show the mark of
// that power-up (the cube with a rocket, bomb or disco sign), power-ups that
// touch other power-ups glow with the combo hint, and a quiet board without
// a group to tap is counted as stuck and, after 20 such updates, shuffled.
//
// The scan sits out frames whose number is a multiple of 20 (SlowCheckTime)
// and runs at most once per frame, so the stuck count advances one per
// update whoever calls it. Its group list and the mark pictures are kept
// between scans: a steady board costs no allocation per frame.
//
// Hints are switched off from outside (an armed booster, a win, a stuck
// board) and back on (booster end, the shuffle's delayed restore, a
// continue). Deferred callers use getIfExists(): a callback that outlives
// the level must not create a manager that has no level.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SpriteFrame.h"
#include "game/board/ItemType.h"
#include "game/board/MatchGroup.h"
#include "game/board/MatchType.h"

class BoardBuilder;
class BoardLevel;
class SolidColorItem;

template <class T>
class LevelSlot;

class HintManager {
public:
    // Quiet stuck updates counted before the board is shuffled.
    static constexpr int32_t kStuckThreshold = 20;
    static constexpr size_t kGroupCapacity = 100;

    static HintManager& getInstance();
    // The instance if there is one; never creates (deferred callbacks).
    static HintManager* getIfExists();
    // Level tear-down: destroys the singleton.
    static void cleanUp();

    // Per level: takes the builder's level, turns hints and combo hints on,
    // forgets the last out-of-moves frame, the stuck count and any hold on
    // shuffling, and has the shuffle turn hints on again when it is done.
    void SceneReloadedSetups(BoardBuilder* builder);
    // One scan of the board; called by the level every frame before falls.
    void Update();
    // Every cube on the board shows its normal picture again.
    void StopSpecialItemMarks();

    bool get_HintsEnabled() const { return hintsEnabled; }
    void set_HintsEnabled(bool on) { hintsEnabled = on; }
    bool get_ComboHintsEnabled() const { return comboHintsEnabled; }
    void set_ComboHintsEnabled(bool on) { comboHintsEnabled = on; }
    // A launching blaster holds the stuck-board shuffle off while it runs.
    void IncreaseNoShuffleCount() { ++noShuffleCount; }
    void DecreaseNoShuffleCount();
    int32_t get_NoShuffleCount() const { return noShuffleCount; }
    int32_t get_StuckCount() const { return stuckCount; }
    int32_t get_LastOutOfMovesFrame() const { return lastOutOfMovesFrame; }
    BoardLevel* get_Level() const { return level; }

    // "image/play/block<colour><mark>.png" for a cube colour and the power-up
    // its group would make (rocket, bomb, disco ball); empty otherwise.
    static std::string MarkPictureName(MatchType colour, ItemType powerUp);

private:
    friend class LevelSlot<HintManager>;
    // What one scan found, for the stuck-board decision.
    struct Tally {
        int playable = 0;  // groups of two or more cells
        int combos = 0;    // combo groups whose power-ups glow
        int specials = 0;  // groups that start at a power-up
    };

    HintManager();

    void ShowGroup(const MatchGroup& group, Tally& tally);
    void ShowCubePicture(SolidColorItem& cube, const MatchGroup& group);
    void CheckBoard(const Tally& tally, int32_t frame);
    void HandleStuckBoard(const Tally& tally);
    bool IsBoardQuiet() const;
    bool AreMovesUsedUp() const;
    // The mark picture of the colour and power-up; none when the picture is
    // missing (the cube then keeps its normal picture).
    engine::SpriteFrame* MarkFrame(MatchType colour, ItemType powerUp);
    static engine::SpriteFrame* NormalFrame(MatchType colour);
    static void ShowFrame(SolidColorItem& cube, engine::SpriteFrame* frame);

    BoardBuilder* levelBuilder = nullptr;
    std::vector<MatchGroupPtr> groups;
    BoardLevel* level = nullptr;
    bool hintsEnabled = true;
    bool comboHintsEnabled = true;
    int32_t lastOutOfMovesFrame = 0;
    int32_t noShuffleCount = 0;
    int32_t stuckCount = 0;
    int32_t stuckThreshold = kStuckThreshold;

    // The frame of the last scan; a second call in that frame does nothing.
    int32_t lastUpdateFrame = -1;
    // Mark pictures by colour and power-up, looked up once per level.
    struct MarkSlot {
        engine::Ptr<engine::SpriteFrame> frame;
        bool looked = false;
    };
    std::array<MarkSlot, MatchTypeCount * 3> marks{};
};
