// Replays recorded at the input seam: whatever enters the dispatcher (taps
// on the board, keys, a dialog's button) is written as the game goes and,
// delivered again at the same frames, plays the same game, even when the
// game that recorded it was killed half-way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalInput.h"
#include "game/play/PlaySession.h"
#include "game/play/Replay.h"
#include "game/play/ReplayWriter.h"
#include "tests/play/PlayTestLevel.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::TouchPhase;

const LevelSource kLevel = LevelSource::Shipped(1);
constexpr uint32_t kSeed = 99;
const std::vector<std::pair<int, int>> kTaps = {{0, 0}, {2, 4}, {4, 2}, {1, 3}, {3, 1}, {0, 2}};

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "/plimbo_seam_" + std::to_string(getpid()) + "_" + name;
}

std::unique_ptr<PlaySession> Start(std::string& error) {
    playtest::UseBuiltResources();
    return PlaySession::Start(kLevel, kSeed, error);
}

std::unique_ptr<ReplayWriter> Record(PlaySession& session, const std::string& path) {
    std::string error;
    std::unique_ptr<ReplayWriter> writer = ReplayWriter::Open(path, kLevel, kSeed, session.frames(), error);
    EXPECT_TRUE(writer) << error;
    if (writer) writer->Attach(engine::Director::getInstance().getInputDispatcher());
    return writer;
}

std::string Replayed(const std::string& path, Replay* loaded = nullptr) {
    std::string error;
    const std::optional<Replay> replay = Replay::Load(path, error);
    EXPECT_TRUE(replay) << error;
    if (!replay) return {};
    if (loaded) *loaded = *replay;
    const std::optional<SessionResult> result = PlaySession::PlayReplay(*replay, error);
    EXPECT_TRUE(result) << error;
    return result ? result->ToJson() : std::string();
}

// A game recorded at the dispatcher, written as it went, replays to
// exactly the same end, frames included.
TEST(ReplaySeamTest, RecordedGameReplaysToTheSameEnd) {
    const std::string path = TempPath("round.jsonl");
    std::string direct;
    {
        std::string error;
        auto session = Start(error);
        ASSERT_TRUE(session) << error;
        auto writer = Record(*session, path);
        for (const auto& [x, y] : kTaps) session->TapCell(x, y);
        session->Step(17);  // the player looked on a little
        ASSERT_TRUE(writer->Close(session->frames(), error)) << error;
        session->Finish();
        direct = session->Result().ToJson();
    }
    Replay replay;
    EXPECT_EQ(Replayed(path, &replay), direct);
    EXPECT_EQ(replay.inputs.size(), 2 * kTaps.size());  // each tap began and ended
    EXPECT_TRUE(replay.frames.has_value());
}

// A game killed after some taps (no end line, nothing closed) leaves a
// replay of every input it took, and that replay plays the game up to
// there: the same as playing those taps and letting the board settle.
TEST(ReplaySeamTest, KilledGameLeavesAReplayUpToTheKill) {
    const std::string path = TempPath("killed.jsonl");
    constexpr size_t kTapsBeforeKill = 4;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto session = Start(error);
        if (!session) _exit(3);
        auto writer = Record(*session, path);
        for (size_t i = 0; i < kTapsBeforeKill; ++i) session->TapCell(kTaps[i].first, kTaps[i].second);
        raise(SIGKILL);  // no destructor, no flush at exit
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was not killed: " << status;

    std::string error;
    auto session = Start(error);
    ASSERT_TRUE(session) << error;
    for (size_t i = 0; i < kTapsBeforeKill; ++i) session->TapCell(kTaps[i].first, kTaps[i].second);
    session->Finish();
    const std::string direct = session->Result().ToJson();
    session.reset();

    Replay replay;
    EXPECT_EQ(Replayed(path, &replay), direct);
    EXPECT_FALSE(replay.frames.has_value());
    EXPECT_EQ(replay.inputs.size(), 2 * kTapsBeforeKill);
}

// An old replay (one object of touch ends) plays the game it recorded:
// each touch end a tap at its frame, as the old program played it.
TEST(ReplaySeamTest, VersionOneReplayPlaysItsGame) {
    std::string error;
    auto session = Start(error);
    ASSERT_TRUE(session) << error;
    std::ostringstream old;
    old << R"({"format": "plimbo-replay", "version": 1, "level": 1, "seed": 99, "frames": 900, "inputs": [)";
    for (size_t i = 0; i < kTaps.size(); ++i) {
        ASSERT_TRUE(session->StepUntilQuiet());
        const engine::Vec2 at = *session->host().CellCentre(kTaps[i].first, kTaps[i].second);
        old << (i ? "," : "") << R"({"frame": )" << session->frames() << R"(, "touch_end": [)" << at.x << ", " << at.y
            << "]}";
        session->TouchEnd(at);
    }
    old << "]}\n";
    ASSERT_LT(session->frames(), 900u);
    session->Step(static_cast<int>(900 - session->frames()));
    session->Finish();
    const std::string direct = session->Result().ToJson();
    session.reset();

    const std::string path = TempPath("old.json");
    std::ofstream(path) << old.str();
    EXPECT_EQ(Replayed(path), direct);
}

// What a dialog over the board takes (its button, the back key) is input
// like any other: recorded at the seam, it replays. Here a modal dialog
// swallows a tap on the board and hears the back key; its button closes
// it; the next tap makes a move and the back key then leaves the game.
// Without keys or the button in the replay the game would end elsewhere.
TEST(ReplaySeamTest, KeysAndADialogButtonReplay) {
    struct Dialog {
        int keysHeard = 0;
        int buttonPresses = 0;
        engine::Vec2 buttonCentre{360, 200};
    };
    // The dialog sits over the host in the running scene, as screens will put theirs.
    auto openDialog = [](Dialog& dialog) {
        auto root = engine::Node::create();
        engine::ModalInput::attach(*root, [&dialog](KeyCode) { ++dialog.keysHeard; });
        auto button = engine::Button::create();
        button->setContentSize({200, 100});
        button->setPosition(dialog.buttonCentre - engine::Vec2{100, 50});
        engine::Node* rootNode = root.get();
        button->addClickEventListener([&dialog, rootNode](engine::Widget*) {
            ++dialog.buttonPresses;
            rootNode->removeFromParent();
        });
        root->addChild(button);
        engine::Director::getInstance().getRunningScene()->addChild(root, 100);
    };

    const std::string path = TempPath("dialog.jsonl");
    Dialog played;
    std::string direct;
    uint64_t endedAt = 0;
    {
        std::string error;
        auto session = Start(error);
        ASSERT_TRUE(session) << error;
        auto writer = Record(*session, path);
        openDialog(played);
        ASSERT_TRUE(session->StepUntilQuiet());
        const engine::Vec2 cell = *session->host().CellCentre(0, 0);
        EXPECT_FALSE(session->TouchEnd(cell));  // the dialog swallows it
        session->Step(5);
        session->Deliver(InputEvent::Key(KeyCode::Back, true));
        session->Deliver(InputEvent::Key(KeyCode::Back, false));
        session->Step(5);
        session->TouchEnd(played.buttonCentre);
        session->Step(5);
        EXPECT_TRUE(session->TouchEnd(cell));
        ASSERT_TRUE(session->StepUntilQuiet());
        session->Deliver(InputEvent::Key(KeyCode::Back, true));
        ASSERT_TRUE(engine::Director::getInstance().isEnded()) << "the back key did not leave the game";
        endedAt = session->frames();
        direct = session->Result().ToJson();
    }
    EXPECT_EQ(played.keysHeard, 1);
    EXPECT_EQ(played.buttonPresses, 1);

    std::string error;
    const std::optional<Replay> replay = Replay::Load(path, error);
    ASSERT_TRUE(replay) << error;
    auto session = Start(error);
    ASSERT_TRUE(session) << error;
    Dialog replayed;
    openDialog(replayed);
    session->Play(*replay);
    EXPECT_EQ(replayed.keysHeard, 1);
    EXPECT_EQ(replayed.buttonPresses, 1);
    EXPECT_TRUE(engine::Director::getInstance().isEnded());
    EXPECT_EQ(session->frames(), endedAt);
    EXPECT_EQ(session->Result().ToJson(), direct);
}

}  // namespace
