#pragma once
// A board built from a picture, headless, with the level, builder and goal
// panel it needs. The first line of a picture is the top row:
//
//     board({"R  R  B",
//            "R  .  B"});     // (0,0) is the R at the bottom left
//
// Tokens are the board notation's (tests/support/BoardNotation.h): cubes
// Y R B G P O, "." an existing empty cell, "#" a cell that does not exist,
// "+b" a bubble on the cell ("R+b", ".+b"). Every other code (with its "^"
// when caged), and a fixture's own stand-ins, go to the fixture's extra
// factory (power-ups, obstacles).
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
#include "engine/platform/FileUtils.h"
#include "game/board/BubbleController.h"
#include "game/board/Cell.h"
#include "game/board/CollectorItemsController.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/IGoalPanel.h"
#include "game/board/ImageLibrary.h"
#include "game/board/Item.h"
#include "game/board/Mathf.h"
#include "game/board/SolidColorItem.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/SoundManager.h"
#include "tests/support/BoardNotation.h"
#include "tests/support/HeadlessGame.h"

// A goal panel with fixed icons that remembers what it was told.
class RecordingGoalPanel : public IGoalPanel {
public:
    struct Icon {
        ItemType kind = ItemType::None;
        engine::Vec2 position;
        float width = 70.f;
    };

    int getGoalIdx(ItemType itemType) const override {
        int found = -1;
        for (size_t i = 0; i < icons.size(); ++i) {
            if (icons[i].kind == itemType) found = static_cast<int>(i);
        }
        return found;
    }
    engine::Vec2 getGoalIconPos(int i) const override { return icons.at(static_cast<size_t>(i)).position; }
    float getGoalIconScale(int i) const override { return icons.at(static_cast<size_t>(i)).width; }
    void playGoalFx(int i) override { ++goalFx[i]; }
    void updateGoalCount(int i, int count) override { shownCounts[i] = count; }

    std::vector<Icon> icons;
    std::map<int, int> goalFx;
    std::map<int, int> shownCounts;
};

class BoardFixture : public ::testing::Test {
protected:
    using ExtraFactory = std::function<engine::Ptr<Item>(const std::string& token)>;

    void SetUp() override {
        app = std::make_unique<engine::HeadlessApp>();
        SoundManager::setEffectsOn(true);
        SoundManager::setEffectPlayer([this](const std::string& file) { playedSounds.push_back(file); });

        HeadlessGame::Stage stage = HeadlessGame::NewStage(&panel);
        layoutRoot = stage.layoutRoot;
        boardNode = stage.boardNode;
        builder = std::move(stage.builder);
        level = std::move(stage.level);
        // Frame 0 equals every "never" frame stamp; start play on frame 1.
        step();
    }

    void TearDown() override {
        // The grid goes first: its cells still use the level's parts. The
        // builder, and with it the level's context, goes with the fixture.
        grid.reset();
        SoundManager::setEffectPlayer(nullptr);
        engine::Director::getInstance().reset();
    }

    void board(const std::vector<std::string>& lines, const ExtraFactory& extra = {}) {
        std::string error;
        // Words outside the notation may be the fixture's stand-ins.
        const std::optional<notation::Picture> picture =
            notation::ParsePicture(lines, error, [&](const std::string&) { return bool(extra); });
        ASSERT_TRUE(picture) << error;

        grid = HeadlessGame::NewGrid(boardNode.get(), level.get(), picture->Width(), picture->Height(),
                                     [&](int x, int y) { return picture->At(x, y).exists; });

        for (Cell* cell : grid->WalkOnExistings()) {
            const notation::CellToken& token = picture->At(cell->X, cell->Y);
            if (token.bubble) cell->AddBubble(false);
            if (token.code.empty()) continue;
            const ItemType cube = CubeKind(token.code);
            if (cube != ItemType::None && !token.caged) {
                ASSERT_TRUE(builder->CreateItemAtCell(cube, cell));
                continue;
            }
            const std::string code = token.code + (token.caged ? "^" : "");
            engine::Ptr<Item> item = extra ? extra(code) : nullptr;
            ASSERT_TRUE(item) << "unknown board token '" << code << "'";
            item->AfterPoolInit();
            item->OnItemCreated(level.get());
            cell->set_CurrentItem(item.get());
            builder->setCellItemSpritePosition(cell, item.get());
        }
    }

    // The board in the picture notation (bubbles shown, items by colour).
    std::vector<std::string> picture() const {
        std::vector<std::string> lines;
        for (int y = grid->height - 1; y >= 0; --y) {
            std::string line;
            for (int x = 0; x < grid->width; ++x) {
                if (x > 0) line += "  ";
                line += TokenOf(grid->GetCell(x, y));
            }
            lines.push_back(line);
        }
        return lines;
    }

    // A picture with tokens separated by two spaces, as picture() prints it.
    static std::vector<std::string> normalized(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& line : lines) {
            std::string joined;
            for (const std::string& token : notation::Words(line)) joined += (joined.empty() ? "" : "  ") + token;
            out.push_back(joined);
        }
        return out;
    }

    Cell* cell(int x, int y) const { return grid->GetCell(x, y); }
    Item* item(int x, int y) const { return cell(x, y)->get_CurrentItem(); }
    SolidColorItem* cube(int x, int y) const { return dynamic_cast<SolidColorItem*>(item(x, y)); }

    void goalIcon(ItemType kind, engine::Vec2 position, float width = 70.f) {
        panel.icons.push_back({kind, position, width});
    }

    void step(int frames = 1) { app->step(frames); }
    int frame() const { return static_cast<int>(engine::Director::getInstance().getTotalFrames()); }
    int played(const std::string& file) const {
        int count = 0;
        for (const std::string& sound : playedSounds) count += sound == file ? 1 : 0;
        return count;
    }
    FallManager& falls() const { return FallManager::getInstance(); }

    static ItemType CubeKind(const std::string& token) {
        static const std::string colours = "YRBGPO";
        if (token.size() != 1) return ItemType::None;
        const auto index = colours.find(token[0]);
        return index == std::string::npos ? ItemType::None : MatchTypeAsItemType(static_cast<MatchType>(index));
    }

    std::unique_ptr<engine::HeadlessApp> app;
    RecordingGoalPanel panel;
    engine::Ptr<engine::Node> layoutRoot;
    engine::Ptr<engine::Node> boardNode;
    std::unique_ptr<LevelBuilder> builder;
    std::unique_ptr<Level> level;
    std::unique_ptr<Grid> grid;
    std::vector<std::string> playedSounds;

private:
    static std::string TokenOf(Cell* cell) {
        if (!cell->exists) return "#";
        std::string token = ".";
        if (cell->get_HasItem()) {
            const MatchType colour = cell->get_CurrentItem()->GetMatchType();
            token = IsCubeColor(colour) ? std::string(1, "YRBGPO"[MatchTypeIndex(colour)]) : "?";
        }
        if (cell->hasBubble) token += "+b";
        return token;
    }
};
