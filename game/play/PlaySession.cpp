/*
 * Plays one game without a window: a level is built into a PlayHost, touches are fed to it, frames
 * are stepped, and the outcome is gathered and written as JSON. TapCell, PressBooster and Play all
 * end in Deliver, the one place that hands input to the dispatcher and notes rejected taps.
 * Scripted taps settle the board first, while Play leaves the timing to the replay's own frames.
 * Finish belongs after the last scripted tap, and Result reads the host, so it must run while the
 * session is alive.
 */
#include "game/play/PlaySession.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "engine/platform/SettingsStore.h"
#include "game/board/Grid.h"
#include "game/boosters/BoosterManager.h"
#include "game/level/Level.h"
#include "game/play/ItemTypeName.h"
#include "game/play/Replay.h"
#include "game/play/ReplayPlayback.h"
#include "game/services/GameManager.h"
#include "game/services/GameServices.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void WriteString(Writer& w, std::string_view s) { w.String(s.data(), static_cast<rapidjson::SizeType>(s.size())); }

// Writes the fields of one item and calls itself for the item held inside it. Optional fields
// appear when they differ from the plain case, so a missing "vertical" means false and a missing
// "layers" means none.
void WriteItem(Writer& w, const ItemSnapshot& item) {
    w.StartObject();
    w.Key("item");
    WriteString(w, ItemTypeName(item.type));
    if (item.vertical) {
        w.Key("vertical");
        w.Bool(true);
    }
    if (item.layers > 0) {
        w.Key("layers");
        w.Int(item.layers);
    }
    if (item.inner) {
        w.Key("inner");
        WriteItem(w, *item.inner);
    }
    w.EndObject();
}

// Keeps two kinds of emptiness apart: a position without a cell is written as null, a cell without
// an item as an object whose "item" is null.
void WriteCell(Writer& w, const std::optional<CellSnapshot>& cell) {
    if (!cell) {
        w.Null();
        return;
    }
    if (cell->item) {
        // The item's fields and the cell's bubble share one object.
        rapidjson::StringBuffer itemText;
        Writer itemWriter(itemText);
        WriteItem(itemWriter, *cell->item);
        std::string text(itemText.GetString(), itemText.GetSize());
        // The text ends with the item's closing brace, so inserting at size - 1 adds a last field:
        // {"item":"a"} becomes {"item":"a","bubble":true}. The leading comma is valid because
        // WriteItem writes at least "item".
        if (cell->bubble) text.insert(text.size() - 1, ",\"bubble\":true");
        // RawValue copies the text unchecked, so it has to be one complete JSON value here.
        w.RawValue(text.c_str(), text.size(), rapidjson::kObjectType);
        return;
    }
    w.StartObject();
    w.Key("item");
    w.Null();
    if (cell->bubble) {
        w.Key("bubble");
        w.Bool(true);
    }
    w.EndObject();
}

}  // namespace

// Playing leaves the switch and shares the final return, which gives the function an answer on
// every path.
const char* StateName(PlayHost::State state) {
    switch (state) {
        case PlayHost::State::Won: return "won";
        case PlayHost::State::OutOfMoves: return "out_of_moves";
        case PlayHost::State::Playing: break;
    }
    return "playing";
}

std::string SessionResult::ToJson() const {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("state");
    w.String(StateName(state));
    w.Key("moves_left");
    w.Int(movesLeft);
    w.Key("score");
    w.Int(score);
    w.Key("frames");
    w.Uint64(frames);
    w.Key("goals");
    w.StartArray();
    for (const GoalState& goal : goals) {
        w.StartObject();
        w.Key("kind");
        WriteString(w, goal.kind);
        w.Key("remaining");
        w.Int(goal.remaining);
        w.EndObject();
    }
    w.EndArray();
    w.Key("board");
    w.StartArray();
    for (const auto& row : board.rows) {
        w.StartArray();
        for (const auto& cell : row) WriteCell(w, cell);
        w.EndArray();
    }
    w.EndArray();
    w.Key("rejected_taps");
    w.StartArray();
    for (const auto& [x, y] : rejectedTaps) {
        w.StartArray();
        w.Int(x);
        w.Int(y);
        w.EndArray();
    }
    w.EndArray();
    w.Key("inventory");
    w.StartObject();
    for (AddItemType kind : kAllAddItemTypes) {
        const std::string_view name = AddItemTypeName(kind);
        w.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        // The enum value is the index into inventory, the same indexing Result uses to fill it.
        w.Int(inventory[static_cast<size_t>(kind)]);
    }
    w.EndObject();
    w.Key("coins");
    w.Int(coins);
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The app is created before the host, and the scene runs only once the level has been built. When
// the build fails, the half-made session is destroyed on return, so its destructor still resets
// the Director.
std::unique_ptr<PlaySession> PlaySession::Start(const LevelSource& source, uint32_t seed, std::string& error) {
    std::unique_ptr<PlaySession> session(new PlaySession());
    session->app_ = std::make_unique<engine::HeadlessApp>();
    // Headless games never touch the player's saved settings.
    engine::SettingsStore::getInstance().openInMemory();
    session->host_ = engine::make<PlayHost>();
    if (!session->host_->Start(source, seed, error)) return nullptr;
    engine::Director::getInstance().runWithScene(PlayHost::CreateScene(session->host_));
    return session;
}

// host_ is released in the body, after the reset. app_ goes last, when the members are destroyed.
PlaySession::~PlaySession() {
    // The scene leaves first, which tears the level down.
    engine::Director::getInstance().reset();
    host_ = nullptr;
}

uint64_t PlaySession::frames() const { return engine::Director::getInstance().getTotalFrames(); }

// Clears the touch mark once a frame has run; Step(0) leaves it set, because the touch has had no
// frame yet.
void PlaySession::Step(int frames) {
    app_->step(frames);
    if (frames > 0) touchedSinceStep_ = false;
}

// Steps before it looks, so even a quiet board costs two frames. A busy frame restarts the count:
// quiet, busy, quiet, quiet returns true after the fourth frame.
bool PlaySession::StepUntilQuiet() {
    int quietInARow = 0;
    for (int i = 0; i < kMaxSettleFrames; ++i) {
        Step();
        quietInARow = host_->IsBoardQuiet() ? quietInARow + 1 : 0;
        if (quietInARow >= kQuietFramesToSettle) return true;
    }
    return false;
}

bool PlaySession::IsOnBoard(int x, int y) const { return host_->CellCentre(x, y).has_value(); }

// Whether the board settled is not checked: after kMaxSettleFrames the touch is sent anyway, and
// the game decides what to do with it.
bool PlaySession::TapCell(int x, int y) {
    const std::optional<engine::Vec2> centre = host_->CellCentre(x, y);
    if (!centre) return false;
    StepUntilQuiet();
    return TouchEnd(*centre);
}

namespace {
bool IsBoosterOnItsWay() {
    const BoosterManager* boosters = BoosterManager::getIfExists();
    return boosters && boosters->IsSequenceOnItsWay();
}
}  // namespace

// Sends a whole tap of finger 0. The counters are read before the Began phase, so a change made by
// either phase counts. A booster that was already on its way does not make the tap a success.
bool PlaySession::TouchEnd(engine::Vec2 design) {
    const Level* level = host_->get_Level();
    const int movesBefore = level ? level->movesUsed : 0;
    const bool boosterBefore = IsBoosterOnItsWay();
    Deliver(engine::InputEvent::Touch(engine::TouchPhase::Began, 0, design));
    Deliver(engine::InputEvent::Touch(engine::TouchPhase::Ended, 0, design));
    return (level && level->movesUsed != movesBefore) || (!boosterBefore && IsBoosterOnItsWay());
}

// Judges an input by comparing the moves used and the booster state before and after the dispatch.
// Keys, host reports and touches that have not ended mark the session as touched, but are not
// judged. A touch that lands off the board, such as one on a booster button, finds no cell and is
// not listed as rejected.
void PlaySession::Deliver(const engine::InputEvent& input) {
    const Level* level = host_->get_Level();
    const int movesBefore = level ? level->movesUsed : 0;
    const bool boosterBefore = IsBoosterOnItsWay();
    engine::Director::getInstance().getInputDispatcher().dispatch(input);
    touchedSinceStep_ = true;
    if (input.kind != engine::InputEvent::Kind::Touch || input.phase != engine::TouchPhase::Ended) return;
    if (level && level->movesUsed != movesBefore) return;
    // A tap that starts a booster is taken, though it costs no move.
    if (!boosterBefore && IsBoosterOnItsWay()) return;
    // Replayed touches are reported by the cell under them, as sim taps are.
    if (const std::optional<std::pair<int, int>> cell = host_->CellAt(input.point)) rejectedTaps_.push_back(*cell);
}

// The answer comes from the booster mode afterwards, not from the touch, since arming costs no
// move. Pressing the button of an armed booster disarms it and so gives false.
bool PlaySession::PressBooster(InventoryItemType booster) {
    const std::optional<engine::Vec2> centre = host_->BoosterButtonCentre(booster);
    if (!centre) return false;
    StepUntilQuiet();
    TouchEnd(*centre);
    const BoosterManager* boosters = BoosterManager::getIfExists();
    return boosters && boosters->isInBoosterMode();
}

void PlaySession::Finish() {
    // A touch always gets its frames; a board already still gets none, so a
    // replay ends on the frame it was recorded to.
    if (touchedSinceStep_ || !host_->IsBoardQuiet()) StepUntilQuiet();
    // A level still undecided has no end sequence to wait for; stepping on would only add frames
    // to the result.
    if (!host_->IsLevelDecided()) return;
    for (int i = 0; i < kMaxEndFrames && !host_->IsEndSequenceFinished(); ++i) Step();
}

// The callback refers to the local playback, so it must be removed before this method returns, or
// the next frame would call into a destroyed object. The loop also stops when the Director has
// ended, even if inputs remain.
void PlaySession::Play(const Replay& replay) {
    ReplayPlayback playback(replay, *host_, 0, [this](const engine::InputEvent& input) { Deliver(input); });
    app_->onFrameStart = [&playback] { return playback.OnFrameStart(); };
    while (!playback.IsOver() && !engine::Director::getInstance().isEnded()) Step();
    app_->onFrameStart = nullptr;
}

SessionResult PlaySession::Result() const {
    SessionResult result;
    result.state = host_->get_State();
    result.movesLeft = host_->get_MovesLeft();
    result.score = host_->get_Score();
    result.frames = frames();
    result.rejectedTaps = rejectedTaps_;
    const GameManager& profile = GameManager::getInstance();
    for (AddItemType kind : kAllAddItemTypes) result.inventory[static_cast<size_t>(kind)] = profile.get_Count(kind);
    result.coins = profile.get_Coins();
    // Without a level the goals and the board stay empty, while the other fields are still filled.
    if (Level* level = host_->get_Level()) {
        const std::vector<std::string>& names = host_->get_GoalNames();
        const std::vector<Goal>& goals = level->get_Goals();
        // Names and goals are matched by position; a goal beyond the list of names falls back to
        // the name of its item type.
        for (size_t i = 0; i < goals.size(); ++i)
            result.goals.push_back(
                {i < names.size() ? names[i] : std::string(ItemTypeName(goals[i].Type)), goals[i].Count});
        if (const Grid* grid = level->get_Grid()) result.board = BoardSnapshot::Of(*grid);
    }
    return result;
}

std::optional<SessionResult> PlaySession::Simulate(const LevelSource& source, uint32_t seed,
                                                   const std::vector<std::pair<int, int>>& taps, std::string& error) {
    std::vector<SimInput> inputs;
    for (const auto& [x, y] : taps) inputs.push_back(SimInput::Tap(x, y));
    return SimulateInputs(source, seed, inputs, error);
}

// Plays the inputs in order in a fresh session. A tap off the board ends the run with an error and
// no result, even if earlier taps were played; a tap that merely does nothing is recorded and the
// run goes on.
std::optional<SessionResult> PlaySession::SimulateInputs(const LevelSource& source, uint32_t seed,
                                                         const std::vector<SimInput>& inputs, std::string& error) {
    std::unique_ptr<PlaySession> session = Start(source, seed, error);
    if (!session) return std::nullopt;
    for (const SimInput& input : inputs) {
        if (input.kind == SimInput::Kind::Booster) {
            session->PressBooster(input.booster);
            continue;
        }
        if (!session->IsOnBoard(input.x, input.y)) {
            const Grid* grid = session->host().get_Grid();
            error = "tap " + std::to_string(input.x) + "," + std::to_string(input.y) + " is off the board (" +
                    std::to_string(grid->width) + " columns, " + std::to_string(grid->height) + " rows)";
            return std::nullopt;
        }
        session->TapCell(input.x, input.y);
    }
    session->Finish();
    return session->Result();
}

// The clock and the pre-level choice go in before Start, so they are in place while the level is
// built. Finish is not called: the result is taken where the playback ends, without extra settling
// frames.
std::optional<SessionResult> PlaySession::PlayReplay(const Replay& replay, std::string& error) {
    GameServices& services = GameServices::current();
    services.setClock(std::make_unique<SetClock>(replay.clock));
    services.profile().set_PreLevelSelection(replay.preLevelItems);
    std::unique_ptr<PlaySession> session = Start(replay.level, replay.seed, error);
    if (!session) return std::nullopt;
    session->Play(replay);
    return session->Result();
}
