#pragma once
// A board picture that falls and refills as in play: the level's frame step
// runs as the play screen's per-frame callback (before the actions), the
// fall manager is set up for the board, and refill cells take their items
// from item groups built like the level file's.
//
// Extra tokens: "X" an item that cannot fall, "S" an item without a bounce
// (as power-ups land), "D" a duck (a goal kind that is no cube).
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "game/board/BounceOnFall.h"
#include "game/board/FallAnimation.h"
#include "game/board/FallListener.h"
#include "game/board/SpriteBasedItem.h"
#include "game/board/TapListener.h"
#include "game/level/ILevelScreen.h"
#include "game/level/ItemGroupMap.h"
#include "tests/board/BoardFixture.h"

// Counts what the level tells the play screen.
class RecordingLevelScreen : public ILevelScreen {
public:
    void setMovesLeft(int left) override { movesLeft = left; }
    void levelComplete() override {
        if (completeCalls++ == 0) completeFrame = Frame();
    }
    void levelOutOfMoves() override {
        if (outOfMovesCalls++ == 0) outOfMovesFrame = Frame();
    }
    static int Frame() { return static_cast<int>(engine::Director::getInstance().getTotalFrames()); }

    int movesLeft = -1;
    int completeCalls = 0;
    int outOfMovesCalls = 0;
    int completeFrame = -1;
    int outOfMovesFrame = -1;
};

// Counts fall starts and landings.
class CountingFallListener : public FallListener {
public:
    void StartFall() override { ++starts; }
    void EndFall(float speed) override {
        ++ends;
        lastSpeed = speed;
    }
    int starts = 0;
    int ends = 0;
    float lastSpeed = -1.f;
};

// A plain test item of a chosen kind; optionally fixed in place or told of
// its falls.
class TestItem : public SpriteBasedItem {
public:
    TestItem(ItemType kind_, bool canFall_) : kind(kind_), canFall(canFall_) {}
    ItemType GetItemType() override { return kind; }
    bool CanFall() override { return canFall; }
    void OnFallEnded() override {
        if (onLanded) onLanded();
    }
    CountingFallListener* ListenToFalls() {
        auto counting = std::make_unique<CountingFallListener>();
        CountingFallListener* raw = counting.get();
        fallListener = std::move(counting);
        return raw;
    }

    ItemType kind;
    bool canFall;
    std::function<void()> onLanded;
};

class FallFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        frameNode = engine::Node::create();
        level->set_Screen(&screen);
    }

    void TearDown() override {
        engine::Scheduler::getInstance().unscheduleAll(frameNode.get());
        Mathf::Random::SetScriptedSource({});
        BoardFixture::TearDown();
    }

    // The board with the extra tokens.
    void fallBoard(const std::vector<std::string>& lines) {
        board(lines, [](const std::string& token) -> engine::Ptr<Item> {
            if (token == "X") return engine::make<TestItem>(ItemType::Crate, false);
            if (token == "S") return engine::make<TestItem>(ItemType::Bomb, true);
            if (token == "D") return engine::make<TestItem>(ItemType::Duck, true);
            return nullptr;
        });
    }

    // Groups named "group1".., each with its items' editor ids and ratios.
    struct GroupSpec {
        std::vector<TiledEditorId> ids;
        int ratio = 0;
        int dropInterval = 0;
        std::vector<int> ratios = {};  // per item; 0 when empty
        std::vector<MapFieldEntry> conditions = {};
    };
    void groups(const std::vector<GroupSpec>& specs) {
        LevelMetaData data;
        for (std::size_t g = 0; g < specs.size(); ++g) {
            GroupMetaData group;
            group.name = "group" + std::to_string(g + 1);
            group.useForDrop = 1;
            group.ratio = specs[g].ratio;
            group.dropInterval = specs[g].dropInterval;
            group.conditions = specs[g].conditions;
            for (std::size_t i = 0; i < specs[g].ids.size(); ++i) {
                const int ratio = i < specs[g].ratios.size() ? specs[g].ratios[i] : 0;
                group.items.push_back(TiledObjectMetaData{specs[g].ids[i], ratio, {}});
            }
            data.groups.push_back(group);
        }
        ItemGroupMap map(data);
        map.AttachDropGroups(level.get());
        level->set_Groups(std::move(map));
    }

    // The id of "group<n>".
    static GroupId groupNo(int n) { return GroupNameAsGroupId("group" + std::to_string(n)); }

    // Every column's top cell refills from these groups (by number), as the
    // builder attaches them: interval groups apart, the others by ratio.
    void refillTops(const std::vector<int>& numbers) {
        for (int x = 0; x < grid->width; ++x) {
            Cell* top = nullptr;
            for (int y = grid->height - 1; y >= 0 && !top; --y) {
                if (cell(x, y)->exists) top = cell(x, y);
            }
            if (!top) continue;
            top->isRefillCell = true;
            for (int number : numbers) {
                const GroupId id = groupNo(number);
                ItemGroup* group = level->get_Groups().Find(id);
                ASSERT_NE(group, nullptr);
                if (group->get_DropInterval() > 0) {
                    top->AddIntervalGroupId(id);
                } else {
                    top->AddFillGroupId(id, group->get_Ratio());
                }
            }
        }
    }

    // The fall manager set up for the board, the level stepped every frame.
    void startLevel(bool running = true) {
        falls().set_LevelBuilder(builder.get());
        falls().SceneReloadedSetups();
        if (running) falls().StartRunning();
        engine::Scheduler::getInstance().schedule(frameNode.get(), "onframe", [this](float dt) { level->onFrame(dt); });
    }

    // Steps at least once, then until nothing falls, animates or bounces
    // any more; the frames it took.
    int settle(int maxFrames = 600) {
        for (int frames = 1; frames <= maxFrames; ++frames) {
            step();
            if (atRest()) return frames;
        }
        ADD_FAILURE() << "the board did not settle in " << maxFrames << " frames";
        return maxFrames;
    }

    bool atRest() const {
        if (falls().AreThereActiveAnimations()) return false;
        for (FallAnimation* animation : falls().get_FallAnimations()) {
            if (animation->get_Active()) return false;
        }
        for (Cell* c : grid->WalkOnExistings()) {
            engine::Node* node = c->get_HasItem() ? c->get_CurrentItem()->GetDisplayNode() : nullptr;
            if (node && node->getActionByTag(BounceOnFall::kBounceTag)) return false;
        }
        return true;
    }

    // Every board-busy counter at its rest value, no item still flagged as
    // falling or entering, every sprite on its cell.
    void expectAtRest() const {
        EXPECT_EQ(falls().get_FallingCount(), 0);
        EXPECT_EQ(falls().get_MechanicAnimations(), 0);
        EXPECT_EQ(falls().get_StatAnimations(), 0);
        EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
        for (Cell* c : grid->WalkOnExistings()) {
            EXPECT_EQ(c->get_FallRejections(), 0) << c->ToString();
            if (!c->get_HasItem()) continue;
            Item* it = c->get_CurrentItem();
            EXPECT_FALSE(it->falling) << c->ToString();
            EXPECT_FALSE(it->entering) << c->ToString();
            if (engine::Node* node = it->GetDisplayNode()) {
                EXPECT_EQ(node->getPosition().x, c->GetFrozenPosition().x) << c->ToString();
                EXPECT_EQ(node->getPosition().y, c->GetFrozenPosition().y) << c->ToString();
            }
        }
        EXPECT_TRUE(grid->CheckInvariants().empty());
    }

    // The picture with the extra tokens: cubes by colour, X, S, D.
    std::vector<std::string> fallPicture() const {
        std::vector<std::string> lines;
        for (int y = grid->height - 1; y >= 0; --y) {
            std::string line;
            for (int x = 0; x < grid->width; ++x) {
                if (x > 0) line += "  ";
                line += TokenOf(cell(x, y));
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Empties a cell the way an explosion does.
    void removeItem(int x, int y) {
        engine::Ptr<Item> gone(item(x, y));
        ASSERT_TRUE(gone);
        gone->RemoveSelf();
        cell(x, y)->set_CurrentItem(nullptr);
    }

    static std::string TokenOf(Cell* c) {
        if (!c->exists) return "#";
        if (!c->get_HasItem()) return ".";
        Item* it = c->get_CurrentItem();
        const MatchType colour = it->GetMatchType();
        if (IsCubeColor(colour)) return std::string(1, "YRBGPO"[MatchTypeIndex(colour)]);
        switch (it->GetItemType()) {
            case ItemType::Crate: return "X";
            case ItemType::Bomb: return "S";
            case ItemType::Duck: return "D";
            default: return "?";
        }
    }

    // Cube editor ids: 1 yellow .. 6 orange.
    static constexpr TiledEditorId kYellow = 1, kRed = 2, kBlue = 3, kGreen = 4, kPurple = 5, kOrange = 6;
    static std::string ColourToken(TiledEditorId id) { return std::string(1, "YRBGPO"[id - 1]); }

    RecordingLevelScreen screen;
    engine::Ptr<engine::Node> frameNode;
};
