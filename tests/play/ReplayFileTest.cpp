// Replay files: what is written reads back exactly, and a broken file is
// refused with a reason instead of playing some other game.
#include <gtest/gtest.h>

#include "game/play/Replay.h"

namespace {

// Touch points survive the trip through text bit for bit (a rounded point
// can land in another cell or miss the board).
TEST(ReplayFileTest, RoundTripIsExact) {
    Replay replay;
    replay.level = LevelSource::File("/tmp/some level");
    replay.seed = 4294967295u;
    replay.frames = 1234;
    replay.inputs = {{0, {0.1f, 1279.99f}}, {600, {333.333f, 0.f}}, {600, {-5.5f, 1e-3f}}};
    std::string error;
    const std::optional<Replay> back = Replay::FromJson(replay.ToJson(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->level.file, replay.level.file);
    EXPECT_EQ(back->seed, replay.seed);
    EXPECT_EQ(back->frames, replay.frames);
    ASSERT_EQ(back->inputs.size(), replay.inputs.size());
    for (size_t i = 0; i < replay.inputs.size(); ++i) {
        EXPECT_EQ(back->inputs[i].frame, replay.inputs[i].frame);
        EXPECT_EQ(back->inputs[i].touchEnd.x, replay.inputs[i].touchEnd.x);
        EXPECT_EQ(back->inputs[i].touchEnd.y, replay.inputs[i].touchEnd.y);
    }
}

// Each kind of damage is refused and named.
TEST(ReplayFileTest, BrokenFilesAreRefused) {
    const std::string head = R"({"format":"plimbo-replay","version":1,"level":1,"seed":1,"frames":10,)";
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"{", "not JSON"},
        {R"({"format":"other"})", "not a replay"},
        {R"({"format":"plimbo-replay","version":7})", "unsupported replay version"},
        {R"({"format":"plimbo-replay","version":1,"level":0,"seed":1,"frames":1,"inputs":[]})", "\"level\""},
        {R"({"format":"plimbo-replay","version":1,"level":1,"seed":-1,"frames":1,"inputs":[]})", "\"seed\""},
        {head + R"("inputs":{}})", "\"inputs\""},
        {head + R"("inputs":[{"frame":5,"touch_end":[1,2]},{"frame":4,"touch_end":[1,2]}]})", "must not go back"},
        {head + R"("inputs":[{"frame":5,"touch_end":[1]}]})", "touch_end"},
        {head + R"("inputs":[{"frame":5,"touch_end":["a",2]}]})", "touch_end"},
        {head + R"("inputs":[{"touch_end":[1,2]}]})", "\"frame\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Replay::FromJson(c.text, error)) << c.text;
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
