#pragma once
// Board pictures that are played: the fall manager, the score manager and
// the level's frame step run as in a level, taps go through the grid. Extra
// tokens: "C1".."C4" an obstacle with that many layers that reacts to any
// blast next to it, "X" a power-up (a rocket).
#include <string>

#include "game/board/TapListener.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"
#include "tests/board/BoardFixture.h"
#include "tests/level/builder_standins.h"

class TapFixture : public BoardFixture {
protected:
    void SetUp() override { BoardFixture::SetUp(); }

    void TearDown() override {
        boardNode->unschedule("onframe");
        BoardFixture::TearDown();
    }

    // The picture, set up for play.
    void play(const std::vector<std::string>& picture) {
        board(picture, [](const std::string& token) -> engine::Ptr<Item> {
            if (token.size() == 2 && token[0] == 'C') return engine::make<standin::Layered>(token[1] - '0');
            if (token == "X") return engine::make<standin::PowerUp>(ItemType::Rocket, TiledEditorIds::HorizontalRocket);
            return nullptr;
        });
        falls().set_LevelBuilder(builder.get());
        falls().SceneReloadedSetups();
        ScoreManager::getInstance().SceneReloadedSetups(level.get());
        Level* playing = level.get();
        boardNode->schedule([playing](float dt) { playing->onFrame(dt); }, "onframe");
    }

    void tap(int x, int y) { grid->UserPerfomedTouchOnCell(cell(x, y)); }

    // A power-up class for the kind, as the factory will have one.
    void registerPowerUp(ItemType kind) { builder->get_Factory().Register(kind, standin::PowerUpEntry(kind)); }

    bool settle(int maxFrames = 600) {
        int quiet = 0;
        for (int i = 0; i < maxFrames && quiet < 5; ++i) {
            step();
            quiet = falls().AreThereActiveAnimations() || !conex::cnxFlowManager::isIdle() ? 0 : quiet + 1;
        }
        return quiet >= 5;
    }

    // Every board-busy counter at its rest value.
    void expectAtRest() {
        EXPECT_EQ(TapListener::get_BlockRequests(), 0);
        EXPECT_EQ(falls().get_FallingCount(), 0);
        EXPECT_EQ(falls().get_MechanicAnimations(), 0);
        EXPECT_EQ(falls().get_StatAnimations(), 0);
        EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
        for (Cell* c : grid->WalkOnExistings()) EXPECT_EQ(c->get_FallRejections(), 0) << c->ToString();
        EXPECT_TRUE(grid->CheckInvariants().empty());
    }

    int score() { return ScoreManager::getInstance().get_CurrentScore(); }
    bool shaking(int x, int y) {
        engine::Node* node = item(x, y)->GetDisplayNode();
        return node->getActionByTag(Item::kWrongMoveRotateTag) != nullptr;
    }
};
