#pragma once
// A headless board with power-ups, driven frame by frame with the flow
// updater running, the way a level runs them. Extra tokens on top of the
// board fixture's cubes:
//
//     H V     horizontal / vertical rocket     *    bomb
//     D<c>    disco ball of colour c (DR red)   S    stone: immune to power-ups
//     C<n>    crate with n layers               K    can toss (wants two hits)
//     L       leaves its cell when hit, without exploding (scores anyway)
//     X       a red item disco balls leave alone
//
// Falls are off unless falling() is called, so cleared cells stay empty and
// reach can be read from the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/board/ItemFactory.h"
#include "game/board/TapListener.h"
#include "game/level/Goal.h"
#include "game/level/ItemKinds.h"
#include "game/powerups/BombItem.h"
#include "game/powerups/DiscoBallItem.h"
#include "game/powerups/HorizontalRocketItem.h"
#include "game/powerups/ICanExplodeAtLeast2.h"
#include "game/powerups/PowerUpPictures.h"
#include "game/powerups/VerticalRocketItem.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"
#include "tests/board/BoardFixture.h"

namespace powerups {

// Kinds only the tests use: simple obstacles with the one trait a rule reads.
class StandInItem : public SpriteBasedItem {
public:
    explicit StandInItem(ItemType kind_) : kind(kind_) {}
    ItemType GetItemType() override { return kind; }
    void RemoveSelf() override {
        SpriteBasedItem::RemoveSelf();
        sprite->removeFromParent();
    }
    ItemType kind;
};

class StoneStandIn : public StandInItem {
public:
    StoneStandIn() : StandInItem(ItemType::Stone) {}
    bool CanBeExplodedBySpecialItem() override { return false; }
    bool CanBeEffectedByDiscoBall() override { return false; }
};

// Loses one layer per hit and stays until the last one.
class CrateStandIn : public StandInItem {
public:
    explicit CrateStandIn(int layers_) : StandInItem(ItemType::Crate), layers(layers_) {}
    bool CanGenerateScoreOnEachTryExplode() override { return true; }
    bool TryExplode() override {
        if (!StandInItem::TryExplode()) return false;
        return --layers <= 0;
    }
    int GetScore() override { return 20; }
    int layers;
};

// A hit takes it off the board without an explosion.
class LeaverStandIn : public StandInItem {
public:
    LeaverStandIn() : StandInItem(ItemType::Balloon) {}
    bool CanGenerateScoreWithoutExplode() override { return true; }
    int GetScore() override { return 50; }
    bool TryExplode() override {
        if (!StandInItem::TryExplode()) return false;
        engine::Ptr<Item> keep(this);
        if (Cell* cell = get_CurrentCell()) cell->set_CurrentItem(nullptr);
        RemoveSelf();
        return false;
    }
};

// A red item that disco balls leave alone.
class RedImmuneStandIn : public StandInItem {
public:
    RedImmuneStandIn() : StandInItem(ItemType::ColoredBalloon) {}
    MatchType GetMatchType() override { return MatchType::Red; }
    bool CanBeEffectedByDiscoBall() override { return false; }
};

class CanTossStandIn : public StandInItem, public ICanExplodeAtLeast2 {
public:
    CanTossStandIn() : StandInItem(ItemType::CanToss) {}
    void MarkShouldExplodeAtLeast2() override { ++marked; }
    void CheckIfExtraExplodeNeeded() override {
        ++checked;
        checkedWhileOthersRemain = false;
        if (Cell* cell = get_CurrentCell()) {
            for (Cell* other : cell->grid->get_ExistingCells()) {
                if (other != cell && other->get_HasItem() && other->get_CurrentItem()->GetItemType() != ItemType::Stone)
                    checkedWhileOthersRemain = true;
            }
        }
    }
    bool TryExplode() override {
        StandInItem::TryExplode();
        return false;  // stays for its second hit
    }
    int marked = 0;
    int checked = 0;
    bool checkedWhileOthersRemain = true;
};

class PowerUpFixture : public BoardFixture {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().addSearchPath(PLIMBO_RES_DIR, true);
        BoardFixture::SetUp();
        ItemKinds::Register(factory);
        // An open goal the board never meets, so taps are not refused as won.
        level->AddGoal(Goal("duckgoal", 1));
        updaterNode = engine::Node::create();
        conex::cnxFlowManager::scheduleUpdater(*updaterNode);
    }

    void TearDown() override {
        conex::cnxFlowManager::cleanUp(updaterNode.get());
        updaterNode = nullptr;
        BoardFixture::TearDown();
    }

    void powerBoard(const std::vector<std::string>& lines) {
        board(lines, [this](const std::string& token) { return Make(token); });
    }

    // Gravity every frame, as the level's frame handler runs it.
    void falling() {
        FallManager::getInstance().SceneReloadedSetups();
        updaterNode->schedule([](float) { FallManager::getInstance().Update(); }, "fallUpdate");
    }

    // The board with power-ups and stand-ins by their tokens.
    std::vector<std::string> pic() const {
        std::vector<std::string> lines;
        for (int y = grid->height - 1; y >= 0; --y) {
            std::string line;
            for (int x = 0; x < grid->width; ++x) {
                if (x > 0) line += "  ";
                line += TokenOfCell(grid->GetCell(x, y));
            }
            lines.push_back(line);
        }
        return lines;
    }

    // The single hit a tap, a booster or another effect gives the cell.
    bool hit(int x, int y) { return grid->ExplodeCell(cell(x, y), nullptr); }
    void tap(int x, int y) { grid->UserPerfomedTouchOnCell(cell(x, y)); }

    // Frames until the board is still: no flow step left, no animation
    // counted, no blocker, no tap block. -1 when it never gets there.
    int settle(int maxFrames = 900) {
        for (int frames = 0; frames <= maxFrames; ++frames) {
            if (still()) return frames;
            step();
        }
        return -1;
    }
    bool still() const {
        return conex::cnxFlowManager::isIdle() && !falls().AreThereActiveAnimations() &&
               falls().get_WaitingFallBlockers() == 0 && TapListener::get_BlockRequests() == 0;
    }

    // Every counter that holds the board back at its rest value.
    void expectAtRest() const {
        EXPECT_EQ(falls().get_MechanicAnimations(), 0);
        EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
        EXPECT_EQ(falls().get_StatAnimations(), 0);
        EXPECT_EQ(TapListener::get_BlockRequests(), 0);
        EXPECT_EQ(SpecialItem::get_EffectsInProgress(), 0);
        EXPECT_TRUE(conex::cnxFlowManager::isIdle());
        for (Cell* c : grid->WalkOnAll()) EXPECT_EQ(c->get_FallRejections(), 0) << c->ToString();
        EXPECT_TRUE(grid->CheckInvariants().empty());
    }

    // Seconds of game time since the first frame of the test's action.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.f + 0.5f)); }

    int score() const { return ScoreManager::getInstance().get_CurrentScore(); }
    int playedEffect(int effect) const { return played(SoundManager::getEffectFileName(effect)); }

    template <class T>
    T* at(int x, int y) const {
        return dynamic_cast<T*>(item(x, y));
    }

    engine::Ptr<Item> Make(const std::string& token) {
        if (token == "H") return Create(ItemType::Rocket, TiledEditorIds::HorizontalRocket);
        if (token == "V") return Create(ItemType::Rocket, TiledEditorIds::VerticalRocket);
        if (token == "*") return Create(ItemType::Bomb, 0);
        if (token.size() == 2 && token[0] == 'D') {
            const ItemType cube = CubeKind(token.substr(1));
            return Create(ItemType::DiscoBall, 84 + MatchTypeIndex(ItemTypeAsMatchType(cube)));
        }
        if (token == "S") return Placed(engine::make<StoneStandIn>());
        if (token.size() == 2 && token[0] == 'C') return Placed(engine::make<CrateStandIn>(token[1] - '0'));
        if (token == "K") return Placed(engine::make<CanTossStandIn>());
        if (token == "L") return Placed(engine::make<LeaverStandIn>());
        if (token == "X") return Placed(engine::make<RedImmuneStandIn>());
        return nullptr;
    }

    engine::Ptr<Item> Create(ItemType kind, TiledEditorId id) {
        return factory.Create(ItemDescription(kind, id), boardNode.get());
    }
    engine::Ptr<Item> Placed(engine::Ptr<Item> standIn) {
        boardNode->addChild(standIn->GetDisplayNode(), 10);
        return standIn;
    }

    static std::string TokenOfItem(Item* it) {
        if (auto* rocket = dynamic_cast<HorizontalRocketItem*>(it)) return rocket->IsHorizantal() ? "H" : "V";
        if (dynamic_cast<BombItem*>(it)) return "*";
        if (auto* disco = dynamic_cast<DiscoBallItem*>(it)) {
            return std::string("D") +
                   (IsCubeColor(disco->get_Colour()) ? "YRBGPO"[MatchTypeIndex(disco->get_Colour())] : '?');
        }
        if (auto* crate = dynamic_cast<CrateStandIn*>(it)) return "C" + std::to_string(crate->layers);
        switch (it->GetItemType()) {
            case ItemType::Stone: return "S";
            case ItemType::CanToss: return "K";
            case ItemType::Balloon: return "L";
            case ItemType::ColoredBalloon: return "X";
            default: break;
        }
        const MatchType colour = it->GetMatchType();
        return IsCubeColor(colour) ? std::string(1, "YRBGPO"[MatchTypeIndex(colour)]) : "?";
    }
    static std::string TokenOfCell(Cell* c) {
        if (!c->exists) return "#";
        return c->get_HasItem() ? TokenOfItem(c->get_CurrentItem()) : ".";
    }

    ItemFactory factory;
    engine::Ptr<engine::Node> updaterNode;
};

// A board, the cell one hit lands on, and the board once it is still.
struct HitCase {
    const char* name;
    std::vector<std::string> before;
    int x, y;
    std::vector<std::string> after;
};

class HitPictureFixture : public PowerUpFixture, public ::testing::WithParamInterface<HitCase> {
protected:
    // Hits the case's cell and checks the picture the board settles to,
    // with every counter that holds the board back at rest.
    void expectHitLeavesPicture() {
        const HitCase& c = GetParam();
        powerBoard(c.before);
        ASSERT_TRUE(hit(c.x, c.y));
        ASSERT_GE(settle(), 0);
        EXPECT_EQ(pic(), normalized(c.after));
        expectAtRest();
    }
};

}  // namespace powerups
