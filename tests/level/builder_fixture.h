#pragma once
// Builds levels the way the play screen does: a layout root with a "bg"
// sprite and a "board" node at the screen centre, a level builder over
// them, resources from the shipped folder. Levels come from the shipped
// files or from small texts written in the test:
//
//     LevelText level;
//     level.rows = {"2    2   0",      // top file row first; editor ids,
//                   "3+b  21  1"};     // "+b" adds a bubble
//     build(level);
//     EXPECT_EQ(picture(), (Rows{"R  R  #", "B+b ?  Y"}));
//
// Level texts are editor ids, as the file holds them (the builder's own
// subject); pictures are the board notation's cubes, "." an existing empty
// cell, "#" a hole and "+b" a bubble, with "?" for an item that is not a
// cube.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "game/board/BubbleController.h"
#include "game/board/Cell.h"
#include "game/board/CollectorItemsController.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/IGoalPanel.h"
#include "game/board/ImageLibrary.h"
#include "game/board/Item.h"
#include "game/board/MatchGroup.h"
#include "game/board/Mathf.h"
#include "game/board/TapListener.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelDataMetaSerializer.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"

namespace buildertest {

using Rows = std::vector<std::string>;

// A level file written in the test.
struct LevelText {
    std::string name = "Test";
    int moves = 10;
    Rows rows;  // editor ids, top file row first
    std::vector<std::pair<std::string, int>> goals = {{"redcubegoal", 5}};
    std::vector<std::vector<int>> groups;                   // group1, group2, ...: item ids, refilling
    std::map<std::pair<int, int>, std::string> properties;  // (column, file row from top) -> "_Properties" JSON

    std::string Json() const {
        std::vector<std::vector<std::string>> tokens;
        for (const std::string& row : rows) {
            std::istringstream words(row);
            tokens.emplace_back();
            for (std::string token; words >> token;) tokens.back().push_back(token);
        }
        const int height = static_cast<int>(tokens.size());
        const int width = height > 0 ? static_cast<int>(tokens.front().size()) : 0;
        std::string cells;
        for (int r = 0; r < height; ++r) {
            for (int x = 0; x < width; ++x) {
                std::string token = tokens[static_cast<size_t>(r)][static_cast<size_t>(x)];
                const bool bubble = token.size() > 2 && token.compare(token.size() - 2, 2, "+b") == 0;
                if (bubble) token.resize(token.size() - 2);
                const auto props = properties.find({x, r});
                if (!cells.empty()) cells += ",";
                cells += R"({"_TiledObject":{"_Id":)" + token + R"(,"_Ratio":0,"_Properties":)" +
                         (props == properties.end() ? "[]" : props->second) + R"(},"_BubbleCount":)" +
                         (bubble ? "1" : "0") + "}";
            }
        }
        std::string goalList;
        for (const auto& [goal, count] : goals) {
            goalList += (goalList.empty() ? "" : ",") + std::string(R"({"_Name":")") + goal + R"(","_Count":)" +
                        std::to_string(count) + "}";
        }
        std::string groupList;
        for (size_t g = 0; g < groups.size(); ++g) {
            std::string items;
            for (int id : groups[g])
                items += (items.empty() ? "" : ",") + std::string(R"({"_Id":)") + std::to_string(id) + "}";
            groupList += (groupList.empty() ? "" : ",") + std::string(R"({"_Name":"group)") + std::to_string(g + 1) +
                         R"(","_Ratio":100,"_UseForDrop":1,"_Items":[)" + items + "]}";
        }
        return R"({"_Name":")" + name + R"(","_Width":)" + std::to_string(width) + R"(,"_Height":)" +
               std::to_string(height) + R"(,"_MoveCount":)" + std::to_string(moves) + R"(,"_GoalList":[)" + goalList +
               R"(],"_CellList":[)" + cells + R"(],"_GroupList":[)" + groupList + R"(],"_Stars":[100,200,300]})";
    }
};

// A goal panel without icons: every collection counts at once.
class SilentGoalPanel : public IGoalPanel {
public:
    int getGoalIdx(ItemType) const override { return -1; }
    engine::Vec2 getGoalIconPos(int) const override { return {}; }
    float getGoalIconScale(int) const override { return 70.f; }
    void playGoalFx(int) override {}
    void updateGoalCount(int, int) override {}
};

class BuilderFixture : public ::testing::Test {
protected:
    static constexpr engine::Vec2 kBoardLayoutPosition = {360.f, 640.f};

    void SetUp() override {
        app = std::make_unique<engine::HeadlessApp>();
        if (!savedPaths) savedSearchPaths = engine::FileUtils::getInstance().getSearchPaths();
        savedPaths = true;
        engine::FileUtils::getInstance().setSearchPaths({std::string(PLIMBO_RES_DIR) + "/"});
        SoundManager::setEffectPlayer([this](const std::string& file) { playedSounds.push_back(file); });

        layoutRoot = engine::Node::create();
        auto bg = engine::Sprite::create();
        bg->setName("bg");
        layoutRoot->addChild(bg);
        boardNode = engine::Node::create();
        boardNode->setName("board");
        boardNode->setPosition(kBoardLayoutPosition);
        layoutRoot->addChild(boardNode);
        newBuilder(&panel);
        // Frame 0 equals every "never" frame stamp; play starts on frame 1.
        app->step();
    }

    void TearDown() override {
        builder.reset();
        SoundManager::setEffectPlayer(nullptr);
        Mathf::Random::SetScriptedSource(nullptr);
        engine::Director::getInstance().reset();
        engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths);
    }

    // A builder, with its level context, in place of the one before.
    void newBuilder(IGoalPanel* goalPanel) {
        builder.reset();
        builder = std::make_unique<LevelBuilder>(goalPanel, layoutRoot, boardNode);
        builder->CurrentLevelNo = 100;  // no level rule applies to test texts
        ImageLibrary::getInstance().init();
    }

    LevelBuildResult build(const LevelText& text, uint32_t seed = 7) {
        Mathf::Random::Seed(seed);
        return builder->buildLevel(LevelDataMetaSerializer::ReadText(text.Json(), "test level"));
    }

    // The level's frame step from now on, as the play screen runs it.
    void runFrames() {
        Level* level = builder->currentLevel;
        layoutRoot->schedule([level](float dt) { level->onFrame(dt); }, "onframe");
    }

    // Steps until the board has been quiet for a few frames; false when it
    // never settles.
    bool settle(int maxFrames = 600) {
        int quiet = 0;
        for (int i = 0; i < maxFrames && quiet < 5; ++i) {
            app->step();
            quiet = FallManager::getInstance().AreThereActiveAnimations() || !conex::cnxFlowManager::isIdle()
                        ? 0
                        : quiet + 1;
        }
        return quiet >= 5;
    }

    Grid* grid() const { return builder->get_Grid(); }
    Level* level() const { return builder->currentLevel; }
    Cell* cell(int x, int y) const { return grid()->GetCell(x, y); }

    Rows picture() const {
        Rows lines;
        for (int y = grid()->height - 1; y >= 0; --y) {
            std::string line;
            for (int x = 0; x < grid()->width; ++x) line += (x > 0 ? "  " : "") + TokenOf(cell(x, y));
            lines.push_back(line);
        }
        return lines;
    }

    static std::string TokenOf(Cell* cell) {
        if (!cell->exists) return "#";
        std::string token = ".";
        if (cell->get_HasItem()) {
            const MatchType colour = cell->get_CurrentItem()->GetMatchType();
            const bool cube = IsSolidColorItemType(cell->get_CurrentItem()->GetItemType());
            token = cube ? std::string(1, "YRBGPO"[MatchTypeIndex(colour)]) : "?";
        }
        if (cell->hasBubble) token += "+b";
        return token;
    }

    int played(const std::string& file) const {
        int count = 0;
        for (const std::string& sound : playedSounds) count += sound == file ? 1 : 0;
        return count;
    }

    std::unique_ptr<engine::HeadlessApp> app;
    SilentGoalPanel panel;
    engine::Ptr<engine::Node> layoutRoot;
    engine::Ptr<engine::Node> boardNode;
    std::unique_ptr<LevelBuilder> builder;
    std::vector<std::string> playedSounds;
    std::vector<std::string> savedSearchPaths;
    bool savedPaths = false;
};

}  // namespace buildertest
