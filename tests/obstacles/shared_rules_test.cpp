// Rules every obstacle kind shares: the main-and-fake pattern of multi-cell
// items, the explosion and touch listeners, the once-per-frame sound.
#include "game/board/IExplodeAware.h"
#include "game/board/ITouchAware.h"
#include "game/obstacles/FakeItem.h"
#include "game/obstacles/MultiCellFootprint.h"
#include "tests/obstacles/ObstacleFixture.h"

namespace obstacles {
namespace {

// A 2 x 2 main item that goes on its third accepted hit, as multi-cell
// kinds will be built on the footprint and the fakes.
class BlockStandIn : public SpriteObstacleItem {
public:
    BlockStandIn() : SpriteObstacleItem(ObstacleCatalogue::GiantPinata) {
        for (int i = 0; i < 3; ++i) fakes.push_back(engine::make<FakeItem>(ObstacleCatalogue::GiantPinataFake, this));
    }
    void set_CurrentCell(Cell* cell) override {
        SpriteObstacleItem::set_CurrentCell(cell);
        MultiCellFootprint::Place(cell, MultiCellFootprint::TwoByTwo(), fakes);
    }
    bool TryExplode() override { return AcceptHit() && ++hits >= 3; }
    void RemoveSelf() override {
        engine::Ptr<Item> keep(this);
        SpriteObstacleItem::RemoveSelf();
        set_CurrentCell(nullptr);
    }
    std::vector<engine::Ptr<Item>> fakes;
    int hits = 0;
};

class Listener : public SpriteObstacleItem, public IExplodeAware, public ITouchAware {
public:
    Listener() : SpriteObstacleItem(ObstacleCatalogue::Diamond) {}
    void ExplosionOccured(int movesLeft) override { explosions.push_back(movesLeft); }
    void TouchOccured() override { ++touches; }
    std::vector<int> explosions;
    int touches = 0;
};

class SharedRules : public ObstacleFixture {
protected:
    BlockStandIn* placeBlock(int x, int y) {
        auto block = engine::make<BlockStandIn>();
        boardNode->addChild(block->GetDisplayNode(), 10);
        block->AfterPoolInit();
        block->OnItemCreated(level.get());
        block->set_CurrentCell(cell(x, y));
        return block.get();
    }
    std::string kinds() const {
        std::string out;
        for (Cell* c : grid->WalkOnExistings()) {
            out += c->get_HasItem() && c->get_CurrentItem()->GetItemType() == ItemType::GiantPinata ? "P" : ".";
        }
        return out;
    }
};

// The main item fills its 2 x 2 footprint with fakes that report its kind,
// moves them with it, and takes them off the board when it leaves.
TEST_F(SharedRules, FakesFollowTheMainItem) {
    obstacleBoard({".  .  .", ".  .  .", ".  .  ."});
    BlockStandIn* block = placeBlock(0, 0);
    // Walk order: column by column, bottom to top.
    EXPECT_EQ(kinds(), "PP.PP....");
    block->set_CurrentCell(cell(1, 1));
    EXPECT_EQ(kinds(), "....PP.PP");
    EXPECT_TRUE(grid->CheckInvariants().empty());
    engine::Ptr<Item> keep(block);
    block->set_CurrentCell(nullptr);
    EXPECT_EQ(kinds(), ".........");
    EXPECT_TRUE(grid->CheckInvariants().empty());
}

// A footprint reaching past the board's edge places no fake there.
TEST_F(SharedRules, FakeOffTheBoardStaysOut) {
    obstacleBoard({".  .", ".  #"});
    BlockStandIn* block = placeBlock(0, 0);
    EXPECT_EQ(block->fakes[2]->get_CurrentCell(), nullptr);  // (1, 0) does not exist
    EXPECT_EQ(block->fakes[1]->get_CurrentCell(), cell(1, 1));
    EXPECT_TRUE(grid->CheckInvariants().empty());
}

// A hit on any covered cell is a hit on the main item, one per frame; the
// last one removes the main item and all its fakes.
TEST_F(SharedRules, HitsOnFakesReachTheMainItem) {
    obstacleBoard({".  .", ".  ."});
    BlockStandIn* block = placeBlock(0, 0);
    engine::Ptr<Item> keep(block);
    EXPECT_FALSE(hitNextFrame(1, 1));
    EXPECT_FALSE(hit(0, 1));  // same frame: refused by the main item's guard
    EXPECT_FALSE(hitNextFrame(1, 0));
    EXPECT_EQ(block->hits, 2);
    EXPECT_TRUE(hitNextFrame(0, 1));
    EXPECT_EQ(kinds(), "....");
    EXPECT_TRUE(block->get_Removed());
    EXPECT_TRUE(grid->CheckInvariants().empty());
}

// A fake answers the questions its row forwards with the main item's answer.
TEST_F(SharedRules, FakeForwardsWhatItsRowSays) {
    auto main = engine::make<BlockStandIn>();  // giant pinata: no bubble
    FakeItem& fake = static_cast<FakeItem&>(*main->fakes[0]);
    EXPECT_EQ(fake.GetItemType(), ItemType::GiantPinata);
    EXPECT_FALSE(fake.CanBeInsideBubble());
    EXPECT_TRUE(fake.CanBeTapped());  // its own answer
    EXPECT_FALSE(fake.CanCastShadow());
}

// Listening kinds hear the end of each tap's explosions with the moves left
// and each tap, from creation until they leave the board.
TEST_F(SharedRules, ListenersHearTapsUntilTheyGo) {
    obstacleBoard({"R  R  B  B  G"});
    auto listener = engine::make<Listener>();
    listener->AfterPoolInit();
    listener->OnItemCreated(level.get());
    ASSERT_TRUE(tapAndSettle(0, 0));
    EXPECT_EQ(listener->explosions, std::vector<int>{19});
    EXPECT_EQ(listener->touches, 1);
    listener->RemoveSelf();
    ASSERT_TRUE(tapAndSettle(2, 0));
    EXPECT_EQ(listener->explosions, std::vector<int>{19});
    EXPECT_EQ(listener->touches, 1);
}

// Sounds: one per kind per frame, again in the next frame, and kinds do
// not share the guard.
TEST_F(SharedRules, ExplosionSoundOncePerFramePerKind) {
    obstacleBoard({"C1  C1  BA  C1"});
    EXPECT_TRUE(hitNextFrame(0, 0));
    EXPECT_TRUE(hit(1, 0));
    EXPECT_TRUE(hit(2, 0));
    EXPECT_EQ(playedEffect(SoundManager::CrateX), 1);
    EXPECT_EQ(playedEffect(SoundManager::BalloonExplode), 1);
    EXPECT_TRUE(hitNextFrame(3, 0));
    EXPECT_EQ(playedEffect(SoundManager::CrateX), 2);
}

}  // namespace
}  // namespace obstacles
