// Replay files: what is written reads back exactly, a file cut short by a
// crash still reads up to its last whole line, an old file still reads,
// and a broken one is refused with a reason instead of playing some other
// game.
#include <gtest/gtest.h>

#include "game/play/Replay.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::TouchPhase;

Replay EveryKindOfInput() {
    Replay replay;
    replay.level = LevelSource::File("/tmp/some \"level\"");
    replay.seed = 4294967295u;
    replay.frames = 1234;
    replay.inputs = {
        {0, InputEvent::Touch(TouchPhase::Began, 0, {0.1f, 1279.99f})},
        {3, InputEvent::Touch(TouchPhase::Moved, 0, {333.333f, 0.f})},
        {3, InputEvent::Touch(TouchPhase::Ended, 0, {-5.5f, 1e-3f})},
        {4, InputEvent::Touch(TouchPhase::Cancelled, 7, {1.f / 3.f, 2.f / 3.f})},
        {600, InputEvent::Key(KeyCode::Back, true)},
        {601, InputEvent::Key(KeyCode::Digit7, false)},
        {900, InputEvent::HostReport("rewarded_video", "{\"done\":true}\n")},
    };
    return replay;
}

// Every kind of input survives the trip through text bit for bit (a rounded
// point can land in another cell or miss the board).
TEST(ReplayFileTest, RoundTripIsExact) {
    const Replay replay = EveryKindOfInput();
    std::string error;
    const std::optional<Replay> back = Replay::FromText(replay.ToText(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->level.file, replay.level.file);
    EXPECT_EQ(back->seed, replay.seed);
    EXPECT_EQ(back->frames, replay.frames);
    EXPECT_TRUE(back->warnings.empty());
    ASSERT_EQ(back->inputs.size(), replay.inputs.size());
    for (size_t i = 0; i < replay.inputs.size(); ++i) {
        EXPECT_EQ(back->inputs[i].frame, replay.inputs[i].frame) << i;
        EXPECT_TRUE(back->inputs[i].input == replay.inputs[i].input) << Replay::InputLine(back->inputs[i]);
    }
}

// A game that stopped while writing leaves a last line cut short: the
// replay keeps every whole line and says what it dropped. A file without
// its end line ends at its last input.
TEST(ReplayFileTest, TornLastLineIsDroppedWithAWarning) {
    Replay replay = EveryKindOfInput();
    replay.frames.reset();
    const std::string text = replay.ToText();
    const std::string torn = text.substr(0, text.size() - 9);
    std::string error;
    const std::optional<Replay> back = Replay::FromText(torn, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->inputs.size(), replay.inputs.size() - 1);
    EXPECT_FALSE(back->frames);
    EXPECT_EQ(back->LastFrame(), replay.inputs[replay.inputs.size() - 2].frame);
    ASSERT_EQ(back->warnings.size(), 1u);
    EXPECT_NE(back->warnings[0].find("line 8: cut short"), std::string::npos) << back->warnings[0];

    // Cut right after a line break: nothing is lost, nothing to warn about.
    const std::optional<Replay> whole = Replay::FromText(text.substr(0, text.rfind('\n', text.size() - 2) + 1), error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->inputs.size(), replay.inputs.size() - 1);
    EXPECT_TRUE(whole->warnings.empty());
}

// Version 1 files (one object of touch ends, as earlier programs wrote
// them) still read: each touch end is a tap of finger 0 at its frame.
TEST(ReplayFileTest, VersionOneFilesStillRead) {
    const std::string old = R"({
    "format": "plimbo-replay",
    "version": 1,
    "level": 3,
    "seed": 12345,
    "frames": 2400,
    "inputs": [
        {
            "frame": 118,
            "touch_end": [412.5, 630.25]
        }
    ]
}
)";
    std::string error;
    const std::optional<Replay> replay = Replay::FromText(old, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->level.number, 3);
    EXPECT_EQ(replay->seed, 12345u);
    EXPECT_EQ(replay->frames, 2400u);
    ASSERT_EQ(replay->inputs.size(), 2u);
    EXPECT_TRUE(replay->inputs[0].input == InputEvent::Touch(TouchPhase::Began, 0, {412.5f, 630.25f}));
    EXPECT_TRUE(replay->inputs[1].input == InputEvent::Touch(TouchPhase::Ended, 0, {412.5f, 630.25f}));
    EXPECT_EQ(replay->inputs[1].frame, 118u);
}

// Each kind of damage is refused and named; a file from a newer program
// says so.
TEST(ReplayFileTest, BrokenFilesAreRefused) {
    const std::string v1 = R"({"format":"plimbo-replay","version":1,"level":1,"seed":1,"frames":10,)";
    const std::string v2 = "{\"format\":\"plimbo-replay\",\"version\":2,\"level\":1,\"seed\":1}\n";
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"", "empty"},
        {"{", "not JSON"},
        {R"({"format":"other"})", "not a replay"},
        {R"({"format":"plimbo-replay","version":7})", "unsupported replay version 7: it was made by a newer plimbo"},
        {"{\"format\":\"plimbo-replay\",\"version\":3}\n{\"frame\":1,\"end\":true}\n", "newer plimbo"},
        {R"({"format":"plimbo-replay","version":0})", "\"version\""},
        {R"({"format":"plimbo-replay","version":1,"level":0,"seed":1,"frames":1,"inputs":[]})", "\"level\""},
        {R"({"format":"plimbo-replay","version":1,"level":1,"seed":-1,"frames":1,"inputs":[]})", "\"seed\""},
        {v1 + R"("inputs":{}})", "\"inputs\""},
        {v1 + R"("inputs":[{"frame":5,"touch_end":[1,2]},{"frame":4,"touch_end":[1,2]}]})", "must not go back"},
        {v1 + R"("inputs":[{"frame":5,"touch_end":[1]}]})", "touch_end"},
        {v1 + R"("inputs":[{"touch_end":[1,2]}]})", "\"frame\""},
        {v2 + "{\"frame\":5,\"key\":\"back\",\"down\":true}\n{\"frame\":4,\"key\":\"back\",\"down\":false}\n",
         "line 3: frames must not go back"},
        {v2 + "{\"frame\":5,\"touch\":\"pinched\",\"id\":0,\"at\":[1,2]}\n", "line 2: unknown touch phase"},
        {v2 + "{\"frame\":5,\"touch\":\"began\",\"id\":-1,\"at\":[1,2]}\n", "\"id\""},
        {v2 + "{\"frame\":5,\"touch\":\"began\",\"id\":0,\"at\":[\"a\",2]}\n", "\"at\""},
        {v2 + "{\"frame\":5,\"key\":\"hyper\",\"down\":true}\n", "unknown key"},
        {v2 + "{\"frame\":5,\"key\":\"back\"}\n", "\"down\""},
        {v2 + "{\"frame\":5,\"host\":\"video\",\"payload\":3}\n", "\"payload\""},
        {v2 + "{\"frame\":5}\n", "neither"},
        {v2 + "{\"frame\":5,\"end\":true}\n{\"frame\":6,\"key\":\"back\",\"down\":true}\n", "follow the end"},
        // Only the last line may be torn; damage inside the file is damage.
        {v2 + "{\"frame\":5,\"key\":\"ba\n{\"frame\":6,\"end\":true}\n", "line 2: not JSON"},
        {"{\"format\":\"plimbo-rep", "not JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Replay::FromText(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

// A missing file is a message, not a crash.
TEST(ReplayFileTest, MissingFileIsAMessage) {
    std::string error;
    EXPECT_FALSE(Replay::Load("/nonexistent/replay.json", error));
    EXPECT_NE(error.find("/nonexistent/replay.json"), std::string::npos);
}

}  // namespace
