#pragma once
// One game played headless: the engine reset, the settings in memory, the
// host's scene running, frames at a fixed 1/60 s from frame 0. Taps are
// touches at a cell's centre, sent through the same input seam a window
// uses, so a session plays exactly the game a player would. Sim, bot,
// replays and tests all play through it.
//
// One session at a time (the engine and the managers are process-wide).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Ref.h"
#include "game/board/InventoryItemType.h"
#include "game/play/BoardSnapshot.h"
#include "game/play/LevelSource.h"
#include "game/play/PlayHost.h"
#include "game/services/AddItemType.h"

struct Replay;

struct GoalState {
    std::string kind;  // the goal's name as the level file writes it
    int remaining = 0;
};

// One input of the sim, in order: a tap on a cell, or a press on a
// booster's button (the next tap uses the booster).
struct SimInput {
    enum class Kind { Tap, Booster };
    Kind kind = Kind::Tap;
    int x = 0;
    int y = 0;
    InventoryItemType booster = InventoryItemType::Hammer;

    static SimInput Tap(int x, int y) { return {Kind::Tap, x, y, InventoryItemType::Hammer}; }
    static SimInput Press(InventoryItemType booster) { return {Kind::Booster, 0, 0, booster}; }
};

struct SessionResult {
    PlayHost::State state = PlayHost::State::Playing;
    int movesLeft = 0;
    int score = 0;
    uint64_t frames = 0;
    std::vector<GoalState> goals;
    BoardSnapshot board;
    std::vector<std::pair<int, int>> rejectedTaps;
    // The player's stock and coins when the game ended (the profile of the
    // services the session ran under).
    std::array<int, kAddItemTypeCount> inventory{};
    int coins = 0;

    // One JSON object (the sim's output), without a line break.
    std::string ToJson() const;
};

// "playing", "won" or "out_of_moves".
const char* StateName(PlayHost::State state);

class PlaySession {
public:
    // A board that does not settle in this many frames is reported, not
    // waited for (a soft lock must not hang a run).
    static constexpr int kMaxSettleFrames = 60 * 60;
    // Frames that must end quiet in a row: an animation that ends in a
    // frame's action update leaves empty cells that the fall manager only
    // fills in the next frame.
    static constexpr int kQuietFramesToSettle = 2;
    // The end-of-level sequence gets at most this long.
    static constexpr int kMaxEndFrames = 60 * 60;

    // Builds the level headless with the generator seeded by `seed`; none
    // with the reason when the level cannot be played.
    static std::unique_ptr<PlaySession> Start(const LevelSource& source, uint32_t seed, std::string& error);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    PlayHost& host() { return *host_; }
    uint64_t frames() const;

    void Step(int frames = 1);
    // Steps until kQuietFramesToSettle frames in a row ended quiet. False
    // when it did not settle within kMaxSettleFrames.
    bool StepUntilQuiet();
    // A touch at the centre of cell (x, y) after the board settled; true
    // when it made a move. A tap that does nothing is remembered as
    // rejected. False without a touch for a cell off the board.
    bool TapCell(int x, int y);
    bool IsOnBoard(int x, int y) const;
    // A touch end at a design point, now; true when it made a move or
    // started a booster. A touch on the board that did nothing is
    // remembered as rejected.
    bool TouchEnd(engine::Vec2 design);
    // Any input, now, through the dispatcher; a touch end that did nothing
    // on the board is remembered as rejected.
    void Deliver(const engine::InputEvent& input);
    // A touch on the booster's button after the board settled, as a player
    // arms (or disarms) it; true when a booster is armed afterwards.
    bool PressBooster(InventoryItemType booster);
    // After the last tap: settles, and when the level has been decided,
    // steps through the end-of-level sequence as far as it is built.
    void Finish();

    // Delivers a replay's inputs at the start of their frames, then runs to
    // its end as a window playing it would.
    void Play(const Replay& replay);

    SessionResult Result() const;

    // The sim as a library call: taps in order, each after the board
    // settled, then Finish(). None with the reason for a level that cannot
    // be played or a tap off the board.
    static std::optional<SessionResult> Simulate(const LevelSource& source, uint32_t seed,
                                                 const std::vector<std::pair<int, int>>& taps, std::string& error);
    // The same with booster presses among the taps.
    static std::optional<SessionResult> SimulateInputs(const LevelSource& source, uint32_t seed,
                                                       const std::vector<SimInput>& inputs, std::string& error);
    // Sets the clock and the pre-level choice the replay recorded on the
    // profile of this thread's services first.
    static std::optional<SessionResult> PlayReplay(const Replay& replay, std::string& error);

private:
    PlaySession() = default;

    std::unique_ptr<engine::HeadlessApp> app_;
    engine::Ptr<PlayHost> host_;
    std::vector<std::pair<int, int>> rejectedTaps_;
    bool touchedSinceStep_ = false;
};
