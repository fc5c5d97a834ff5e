// The four boosters played as a player plays them: a touch on the
// booster's button in the booster bar, then a touch on the board, headless
// at a fixed step and seed. No case refills, so every board is exact; after
// each booster the board's counters must be back at rest and the booster's
// count one lower.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/board/ItemStock.h"
#include "game/boosters/BoosterInventory.h"
#include "game/boosters/BoosterKind.h"
#include "game/boosters/BoosterManager.h"
#include "game/level/Level.h"
#include "game/play/BoardRestCheck.h"
#include "game/play/PlaySession.h"
#include "game/play/Replay.h"
#include "game/play/ReplayWriter.h"
#include "game/services/GameManager.h"
#include "game/services/GameServices.h"
#include "tests/play/ReplayTable.h"
#include "tests/support/BoardNotation.h"

namespace {

using replaytable::Lines;
using replaytable::PictureMatches;
using replaytable::ReplayCase;

struct BoosterCase {
    std::string name;
    std::vector<std::string> rows;
    InventoryItemType booster;
    std::pair<int, int> tap;  // columns from the left, rows from the bottom
    std::vector<std::string> expected;
    std::vector<std::pair<std::string, int>> goals = {{"bluecubegoal", 99}};
    std::vector<int> goalsLeft = {};  // empty: not checked
};

void PrintTo(const BoosterCase& c, std::ostream* out) { *out << c.name; }

struct CaseName {
    std::string operator()(const ::testing::TestParamInfo<BoosterCase>& info) const { return info.param.name; }
};

// A file of the running test's own: ctest runs tests in parallel.
std::string WriteLevel(const std::string& name, const std::vector<std::string>& rows,
                       const std::vector<std::pair<std::string, int>>& goals = {{"bluecubegoal", 99}}) {
    playtest::UseBuiltResources();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string file = name + "_" + test->name();
    std::replace(file.begin(), file.end(), '/', '_');
    return replaytable::WriteLevel(ReplayCase{.name = file, .rows = rows, .goals = goals});
}

// A session of the running test's own, from a fresh profile.
std::unique_ptr<PlaySession> StartSession(const std::string& path) {
    GameManager::getInstance().openInMemory();
    std::string error;
    std::unique_ptr<PlaySession> session = PlaySession::Start(LevelSource::File(path), 1, error);
    EXPECT_TRUE(session) << error;
    return session;
}

int Count(const SessionResult& result, InventoryItemType type) {
    return result.inventory[static_cast<size_t>(AddItemTypeOf(type))];
}

// The sim's library call from a fresh profile.
std::optional<SessionResult> Simulate(const std::string& path, const std::vector<SimInput>& inputs,
                                      std::string& error) {
    GameManager::getInstance().openInMemory();
    return PlaySession::SimulateInputs(LevelSource::File(path), 1, inputs, error);
}

std::multiset<std::string> Codes(const std::vector<std::string>& picture) {
    std::multiset<std::string> codes;
    for (const std::string& line : picture)
        for (const std::string& code : replaytable::Split(line)) codes.insert(code);
    return codes;
}

class BoosterSequence : public ::testing::TestWithParam<BoosterCase> {};

// Guards against a booster that hits the wrong cells, hits a layered
// obstacle more than once, skips an obstacle in its path, costs a move, or
// takes no booster (or two) from the stock.
TEST_P(BoosterSequence, BoardAfterwards) {
    const BoosterCase& c = GetParam();
    const std::string path = WriteLevel(c.name, c.rows, c.goals);
    std::string error;
    const std::optional<SessionResult> result =
        Simulate(path, {SimInput::Press(c.booster), SimInput::Tap(c.tap.first, c.tap.second)}, error);
    ASSERT_TRUE(result) << error;
    EXPECT_TRUE(PictureMatches(c.expected, notation::Print(result->board))) << "expected board\n"
                                                                            << Lines(c.expected) << "sim board\n"
                                                                            << Lines(notation::Print(result->board));
    EXPECT_TRUE(result->rejectedTaps.empty()) << result->ToJson();
    EXPECT_EQ(result->movesLeft, 9) << "a booster costs no move";
    for (const BoosterKind& kind : BoosterKind::All())
        EXPECT_EQ(Count(*result, kind.type), GameManager::kInitialStock - (kind.type == c.booster ? 1 : 0))
            << kind.name;
    if (!c.goalsLeft.empty()) {
        std::vector<int> left;
        for (const GoalState& goal : result->goals) left.push_back(goal.remaining);
        EXPECT_EQ(left, c.goalsLeft);
    }

    // The same inputs again, stepping: the board's counters are at rest
    // once it settles, and nothing is left armed.
    std::unique_ptr<PlaySession> session = StartSession(path);
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->PressBooster(c.booster));
    ASSERT_TRUE(session->TapCell(c.tap.first, c.tap.second));
    ASSERT_TRUE(session->StepUntilQuiet());
    const std::vector<std::string> broken = BoardRestCheck::Broken(*session->host().get_Level());
    EXPECT_TRUE(broken.empty()) << broken.front();
    EXPECT_EQ(BoosterManager::getInstance().get_State(), BoosterState::None);
    EXPECT_EQ(session->host().get_Level()->turnNumber, 1) << "a booster advances the turn";
}

const BoosterCase kSequences[] = {
    // The hammer takes one layer of the crate and nothing around it.
    BoosterCase{.name = "HammerTakesOneCrateLayer",
                .rows = {"R R B", "R C2 B"},
                .booster = InventoryItemType::Hammer,
                .tap = {1, 0},
                .expected = {"R R B", "R C1 B"},
                .goals = {{"crategoal", 3}},
                .goalsLeft = {3}},
    BoosterCase{.name = "HammerBreaksTheLastLayer",
                .rows = {"R G B", "R C1 B"},
                .booster = InventoryItemType::Hammer,
                .tap = {1, 0},
                .expected = {"R . B", "R G B"},
                .goals = {{"crategoal", 3}},
                .goalsLeft = {2}},
    // A lone cube, which no tap could clear.
    BoosterCase{.name = "HammerSmashesOneCube",
                .rows = {"Y G B", "R P O"},
                .booster = InventoryItemType::Hammer,
                .tap = {1, 1},
                .expected = {"Y . B", "R P O"}},
    // Top down through a crate, a metal crate and a cage (which frees its
    // cube, and the cube falls to the bottom); the other columns stay.
    BoosterCase{.name = "AnvilCrushesAColumnThroughObstacles",
                .rows = {"R Y B", "G C2 B", "B MC R", "Y G^ P", "O R G"},
                .booster = InventoryItemType::Anvil,
                .tap = {1, 0},
                .expected = {"R . B", "G C1 B", "B . R", "Y . P", "O G G"}},
    // A missing cell in the column is passed over.
    BoosterCase{.name = "AnvilPassesAHole",
                .rows = {"R Y B", "G # B", "B P R"},
                .booster = InventoryItemType::Anvil,
                .tap = {1, 2},
                .expected = {"R . B", "G # B", "B . R"}},
    // The whole row from left to right; what stood above falls into it.
    BoosterCase{.name = "GloveClearsARow",
                .rows = {"R Y B G", "B C2 G Y", "P O R Y"},
                .booster = InventoryItemType::BoxingGlove,
                .tap = {3, 1},
                .expected = {". Y . .", "R C1 B G", "P O R Y"}},
};

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterSequence, ::testing::ValuesIn(kSequences), CaseName());

// Guards against a shuffle that loses or invents a cube, and against a
// dice that is taken although the board stayed as it was.
TEST(BoosterDice, ShufflesKeepingEveryCube) {
    const std::vector<std::string> rows = {"R Y B G", "B P G Y", "P O R Y", "G R O B"};
    const std::string path = WriteLevel("DiceShuffles", rows);
    std::string error;
    const std::optional<SessionResult> result =
        Simulate(path, {SimInput::Press(InventoryItemType::Dice), SimInput::Tap(2, 2)}, error);
    ASSERT_TRUE(result) << error;
    const std::vector<std::string> after = notation::Print(result->board);
    EXPECT_EQ(Codes(after), Codes(rows));
    EXPECT_FALSE(PictureMatches(rows, after)) << "the board did not move";
    EXPECT_EQ(Count(*result, InventoryItemType::Dice), GameManager::kInitialStock - 1);
    EXPECT_EQ(result->movesLeft, 9);
}

// A board holding a power-up is never shuffled: the dice stays in stock
// and is no longer armed.
TEST(BoosterDice, RefusedShuffleKeepsTheDice) {
    const std::vector<std::string> rows = {"R Y B", "B H G", "P O R"};
    const std::string path = WriteLevel("DiceRefused", rows);
    std::unique_ptr<PlaySession> session = StartSession(path);
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->PressBooster(InventoryItemType::Dice));
    session->TapCell(0, 0);
    ASSERT_TRUE(session->StepUntilQuiet());
    const SessionResult result = session->Result();
    EXPECT_TRUE(PictureMatches(rows, notation::Print(result.board))) << Lines(notation::Print(result.board));
    EXPECT_EQ(Count(result, InventoryItemType::Dice), GameManager::kInitialStock);
    EXPECT_EQ(BoosterManager::getInstance().get_State(), BoosterState::None);
}

class BoosterTaps : public ::testing::Test {
protected:
    void SetUp() override {
        session = StartSession(WriteLevel("BoosterTaps", {"R Y B G", "B H G Y", "P O R Y"}));
        ASSERT_TRUE(session);
    }
    BoosterManager& boosters() { return BoosterManager::getInstance(); }
    int count(InventoryItemType type) { return getBoosterItemCount(type); }
    std::vector<std::string> board() { return notation::Print(session->Result().board); }

    std::unique_ptr<PlaySession> session;
};

// Guards against a tap during a sequence dropping the Busy state: the
// hammer's hit would then land on whatever a normal move left in the cell,
// and a second booster could start before the first ended.
TEST_F(BoosterTaps, TapDuringASequenceIsIgnored) {
    ASSERT_TRUE(session->PressBooster(InventoryItemType::Hammer));
    ASSERT_TRUE(session->TapCell(0, 0));
    session->Step(20);  // in the middle of the hammer's swing
    ASSERT_EQ(boosters().get_State(), BoosterState::Busy);
    EXPECT_FALSE(session->TouchEnd(*session->host().CellCentre(0, 1)));
    EXPECT_EQ(boosters().get_State(), BoosterState::Busy);
    // The yellow pair at the right would be a normal move.
    EXPECT_FALSE(session->TouchEnd(*session->host().CellCentre(3, 0)));
    ASSERT_TRUE(session->StepUntilQuiet());
    // Only the hammer's cube went; the column above it fell.
    EXPECT_TRUE(PictureMatches({". Y B G", "R H G Y", "B O R Y"}, board())) << Lines(board());
    EXPECT_EQ(session->host().get_MovesLeft(), 9);
    EXPECT_EQ(count(InventoryItemType::Hammer), GameManager::kInitialStock - 1);
    EXPECT_EQ(boosters().get_State(), BoosterState::None);
}

// Two touch ends before the sequence's first step (two fingers) start
// one sequence and spend one booster.
TEST_F(BoosterTaps, TwoQuickTapsStartOneSequence) {
    ASSERT_TRUE(session->PressBooster(InventoryItemType::Anvil));
    ASSERT_TRUE(session->TapCell(0, 0));
    EXPECT_FALSE(session->TouchEnd(*session->host().CellCentre(3, 2)));
    ASSERT_TRUE(session->StepUntilQuiet());
    EXPECT_TRUE(PictureMatches({". Y B G", ". H G Y", ". O R Y"}, board())) << Lines(board());
    EXPECT_EQ(count(InventoryItemType::Anvil), GameManager::kInitialStock - 1);
    EXPECT_EQ(session->host().get_Level()->turnNumber, 1);
}

TEST_F(BoosterTaps, ButtonArmsDisarmsAndSwitches) {
    EXPECT_TRUE(session->PressBooster(InventoryItemType::Hammer));
    EXPECT_EQ(boosters().get_State(), BoosterState::Hammer);
    EXPECT_EQ(session->host().BoosterDescription(), BoosterKind::Of(InventoryItemType::Hammer)->description);
    EXPECT_TRUE(session->PressBooster(InventoryItemType::BoxingGlove));
    EXPECT_EQ(boosters().get_State(), BoosterState::BoxingGlove);
    EXPECT_FALSE(session->PressBooster(InventoryItemType::BoxingGlove));
    EXPECT_EQ(boosters().get_State(), BoosterState::None);
    EXPECT_EQ(session->host().BoosterDescription(), "");
    // Disarmed, a tap is a normal move again.
    EXPECT_TRUE(session->TapCell(3, 0));
    EXPECT_EQ(session->host().get_MovesLeft(), 8);
}

// While a move's cubes explode and fall, the buttons arm nothing.
TEST_F(BoosterTaps, ButtonsWaitForTheBoard) {
    ASSERT_TRUE(session->TapCell(3, 0));  // the yellow pair
    session->Step(2);                     // the cubes above it are falling
    session->TouchEnd(*session->host().BoosterButtonCentre(InventoryItemType::Hammer));
    EXPECT_EQ(boosters().get_State(), BoosterState::None);
    ASSERT_TRUE(session->StepUntilQuiet());
    EXPECT_TRUE(session->PressBooster(InventoryItemType::Hammer));
}

// The hammer never targets a power-up: the tap does nothing and the
// hammer stays armed for the next one.
TEST_F(BoosterTaps, HammerOnARocketStaysArmed) {
    ASSERT_TRUE(session->PressBooster(InventoryItemType::Hammer));
    EXPECT_FALSE(session->TapCell(1, 1));
    ASSERT_TRUE(session->StepUntilQuiet());
    EXPECT_EQ(boosters().get_State(), BoosterState::Hammer);
    EXPECT_EQ(count(InventoryItemType::Hammer), GameManager::kInitialStock);
    EXPECT_TRUE(PictureMatches({"R Y B G", "B H G Y", "P O R Y"}, board())) << Lines(board());
}

// The bar shows "+" for a booster the player has none of, and its button
// arms nothing.
TEST_F(BoosterTaps, EmptyStockArmsNothing) {
    setBoosterItemCount(InventoryItemType::Anvil, 0);
    session->host().updateBottomPanel();
    EXPECT_EQ(session->host().BoosterCountText(2), "+");
    EXPECT_EQ(session->host().BoosterCountText(0), std::to_string(GameManager::kInitialStock));
    EXPECT_FALSE(session->PressBooster(InventoryItemType::Anvil));
    EXPECT_EQ(boosters().get_State(), BoosterState::None);
}

// The counts on the bar follow the stock as boosters are spent.
TEST_F(BoosterTaps, CountOnTheBarFalls) {
    ASSERT_TRUE(session->PressBooster(InventoryItemType::Hammer));
    ASSERT_TRUE(session->TapCell(0, 0));
    ASSERT_TRUE(session->StepUntilQuiet());
    EXPECT_EQ(session->host().BoosterCountText(0), std::to_string(GameManager::kInitialStock - 1));
}

// A button the player has not unlocked is not on the bar and arms nothing.
TEST(BoosterBar, LockedBoosterHasNoButton) {
    GameManager::getInstance().openInMemory();
    GameManager::getInstance().set_BoosterUnlockMask(0x0F & ~(1u << 2));  // all but the anvil
    std::string error;
    std::unique_ptr<PlaySession> session =
        PlaySession::Start(LevelSource::File(WriteLevel("LockedAnvil", {"R Y B", "B G G"})), 1, error);
    ASSERT_TRUE(session) << error;
    EXPECT_FALSE(session->PressBooster(InventoryItemType::Anvil));
    EXPECT_TRUE(session->PressBooster(InventoryItemType::Hammer));
    session.reset();
    GameManager::getInstance().openInMemory();
}

// The trace hears each use once, with the booster, its cell and the stock
// left, and names the booster as the cause of what it hits.
TEST_F(BoosterTaps, UseGoesToTheTrace) {
    struct Sink : IGameEventSink {
        void onGameEvent(const GameEvent& event) override {
            if (event.type == "booster_use") uses.push_back(event);
            if (event.type != "explode") return;
            for (const GameEventField& field : event.fields)
                if (field.key == "cause") causes.push_back(std::get<std::string>(field.value));
        }
        std::vector<GameEvent> uses;
        std::vector<std::string> causes;
    } sink;
    GameEvents& events = GameServices::current().events();
    events.addSink(&sink);
    ASSERT_TRUE(session->PressBooster(InventoryItemType::BoxingGlove));
    ASSERT_TRUE(session->TapCell(0, 2));
    ASSERT_TRUE(session->StepUntilQuiet());
    events.removeSink(&sink);
    ASSERT_EQ(sink.uses.size(), 1u);
    std::map<std::string, std::string> fields;
    for (const GameEventField& field : sink.uses[0].fields)
        fields[field.key] = std::visit(
            [](const auto& v) {
                std::ostringstream out;
                out << v;
                return out.str();
            },
            field.value);
    EXPECT_EQ(fields["booster"], "glove");
    EXPECT_EQ(fields["x"], "0");
    EXPECT_EQ(fields["y"], "2");
    EXPECT_EQ(fields["left"], std::to_string(GameManager::kInitialStock - 1));
    // The glove's row of four, each hit the glove's own.
    EXPECT_EQ(sink.causes, std::vector<std::string>(4, "booster"));
}

// Booster presses are touches at the input seam, so a recorded game with
// boosters plays back to the same end, stock included.
TEST(BoosterReplay, RecordedBoostersReplayToTheSameEnd) {
    const LevelSource level = LevelSource::File(WriteLevel("Replayed", {"R Y B G", "B P G Y", "P O R Y", "G R O B"}));
    const std::string path = ::testing::TempDir() + "/plimbo_booster_replay.jsonl";
    std::string error;
    std::string direct;
    {
        GameManager::getInstance().openInMemory();
        std::unique_ptr<PlaySession> session = PlaySession::Start(level, 7, error);
        ASSERT_TRUE(session) << error;
        std::unique_ptr<ReplayWriter> writer = ReplayWriter::Open(path, level, 7, session->frames(), error);
        ASSERT_TRUE(writer) << error;
        writer->Attach(engine::Director::getInstance().getInputDispatcher());
        ASSERT_TRUE(session->PressBooster(InventoryItemType::Anvil));
        ASSERT_TRUE(session->TapCell(1, 0));
        ASSERT_TRUE(session->PressBooster(InventoryItemType::Dice));
        ASSERT_TRUE(session->TapCell(2, 2));
        session->TapCell(0, 0);
        session->StepUntilQuiet();
        ASSERT_TRUE(writer->Close(session->frames(), error)) << error;
        session->Finish();
        direct = session->Result().ToJson();
    }
    GameManager::getInstance().openInMemory();
    const std::optional<Replay> replay = Replay::Load(path, error);
    ASSERT_TRUE(replay) << error;
    const std::optional<SessionResult> replayed = PlaySession::PlayReplay(*replay, error);
    ASSERT_TRUE(replayed) << error;
    EXPECT_EQ(replayed->ToJson(), direct);
    EXPECT_EQ(Count(*replayed, InventoryItemType::Anvil), GameManager::kInitialStock - 1);
    EXPECT_EQ(Count(*replayed, InventoryItemType::Dice), GameManager::kInitialStock - 1);
}

// Stock is spent one at a time and never below zero.
TEST(BoosterInventory, NeverBelowZero) {
    GameManager::getInstance().openInMemory();
    setBoosterItemCount(InventoryItemType::Hammer, 1);
    EXPECT_TRUE(useBoosterIfPossible(InventoryItemType::Hammer, 1));
    EXPECT_FALSE(useBoosterIfPossible(InventoryItemType::Hammer, 1));
    EXPECT_EQ(getBoosterItemCount(InventoryItemType::Hammer), 0);
    setBoosterItemCount(InventoryItemType::Dice, 2);
    EXPECT_TRUE(useBoosterIfPossible(InventoryItemType::Dice, 5));
    EXPECT_EQ(getBoosterItemCount(InventoryItemType::Dice), 0);
    setBoosterItemCount(InventoryItemType::Anvil, -4);
    EXPECT_EQ(getBoosterItemCount(InventoryItemType::Anvil), 0);
    EXPECT_EQ(getBoosterItemCount(static_cast<InventoryItemType>(5)), 0);
    setBoosterItemCount(static_cast<InventoryItemType>(5), 7);
    EXPECT_EQ(GameManager::getInstance().get_Count(AddItemType::Dice), 0);
}

}  // namespace
