// The include rule of game/ as the build applies it: a file sees its own
// folder and the folders below it, nothing above, nothing unlisted.
#include <gtest/gtest.h>

#include "tools/layers/LayerCheck.h"

namespace {

const std::vector<std::string> kOrder{"services", "board", "turn", "level", "play"};

struct IncludeCase {
    const char* file;
    const char* line;
    bool refused;
};

class LayerRule : public testing::TestWithParam<IncludeCase> {};

// A fault here lets a lower layer reach up again (or refuses a sound include).
TEST_P(LayerRule, RefusesOnlyIncludesAgainstTheOrder) {
    const IncludeCase& c = GetParam();
    layers::LayerCheck check(kOrder);
    auto found = check.Check(c.file, std::string("// why\n") + c.line + "\n");
    EXPECT_EQ(!found.empty(), c.refused) << c.file << ": " << c.line;
    if (!found.empty()) { EXPECT_EQ(found[0].line, 2); }
}

INSTANTIATE_TEST_SUITE_P(
    Includes, LayerRule,
    testing::Values(IncludeCase{"board/Cell.cpp", "#include \"game/level/Level.h\"", true},
                    IncludeCase{"board/Cell.cpp", "#  include \"game/play/PlayHost.h\"", true},
                    IncludeCase{"board/Cell.cpp", "#include \"../level/Level.h\"", true},
                    IncludeCase{"board/Cell.cpp", "#include <game/turn/FallManager.h>", true},
                    IncludeCase{"board/Cell.cpp", "#include \"game/widgets/Panel.h\"", true},
                    IncludeCase{"board/Cell.cpp", "#include <SDL2/SDL.h>", true},
                    IncludeCase{"play/PlayHost.cpp", "#include \"app/CommandLine.h\"", true},
                    IncludeCase{"play/PlayHost.cpp", "#include \"tests/support/HeadlessGame.h\"", true},
                    IncludeCase{"board/Cell.cpp", "#include \"game/board/Grid.h\"", false},
                    IncludeCase{"board/Cell.cpp", "#include \"Grid.h\"", false},
                    IncludeCase{"board/Cell.cpp", "#include \"game/services/GameEvents.h\"", false},
                    IncludeCase{"level/Level.cpp", "#include \"game/turn/FallManager.h\"", false},
                    IncludeCase{"play/PlayHost.cpp", "#include \"game/board/Item.h\"", false},
                    IncludeCase{"board/Cell.cpp", "#include \"engine/core/Node.h\"", false},
                    IncludeCase{"board/Cell.cpp", "#include <vector>", false},
                    IncludeCase{"board/Cell.cpp", "// #include \"game/level/Level.h\"", false}));

// The message is all a developer sees when the build stops: file, line and both layers.
TEST(LayerCheckMessage, NamesFileLineAndBothLayers) {
    layers::LayerCheck check(kOrder);
    auto found = check.Check("turn/FallManager.cpp",
                             "#include \"game/turn/FallManager.h\"\n\n"
                             "#include \"game/level/Level.h\"\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Message(kOrder),
              "turn/FallManager.cpp:3: layer turn includes game/level/Level.h of layer level, which sits above it "
              "(turn may include services, board and itself)");

    auto unlisted = check.Check("board/Item.cpp", "#include \"game/widgets/Panel.h\"\n");
    ASSERT_EQ(unlisted.size(), 1u);
    EXPECT_NE(unlisted[0].Message(kOrder).find("game/widgets/Panel.h of layer widgets, which is not in the layer list"),
              std::string::npos);
}

// A pending upward include passes until it is gone; then its line must go
// too, or the list would quietly let a new one back in.
TEST(LayerCheckPending, LetsListedIncludesThroughAndReportsStaleLines) {
    std::set<std::pair<std::string, std::string>> pending;
    std::string error;
    ASSERT_TRUE(
        layers::LayerCheck::ReadPending("# still going up\n"
                                        "board/Cell.cpp -> level/Level.h\n"
                                        "board/Item.cpp -> turn/FallManager.h  # until the fall seam\n"
                                        "play/PlayHost.cpp -> meta/Profile.h\n",
                                        pending, error))
        << error;
    layers::LayerCheck check(kOrder, pending);
    EXPECT_TRUE(check.Check("board/Cell.cpp", "#include \"game/level/Level.h\"\n").empty());
    EXPECT_EQ(check.Check("board/Cell.cpp", "#include \"game/play/PlayHost.h\"\n").size(), 1u);
    EXPECT_TRUE(check.Check("board/Item.cpp", "#include \"game/board/Cell.h\"\n").empty());

    // play was never checked, so its line is not judged in this run.
    auto stale = check.UnusedPending();
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_EQ(stale[0].first, "board/Item.cpp");
}

TEST(LayerCheckPending, RefusesALineWithoutAnArrow) {
    std::set<std::pair<std::string, std::string>> pending;
    std::string error;
    EXPECT_FALSE(layers::LayerCheck::ReadPending("board/Cell.cpp level/Level.h\n", pending, error));
    EXPECT_NE(error.find("line 1"), std::string::npos);
}

}  // namespace
