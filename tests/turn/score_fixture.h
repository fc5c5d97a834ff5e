#pragma once
// A board picture played as in a level, with the score manager set up for
// it: the flow updater and the level's frame step run every frame, the
// builder's factory knows the power-ups, and the board node sits scaled and
// centred under the layout root as on the play screen, so floating numbers
// and bonus trails land on the layout root.
//
// Extra tokens: "C<n>" an obstacle with n layers that no bonus may replace,
// "H" / "V" horizontal / vertical rocket, "*" bomb.
#include <string>
#include <vector>

#include "engine/ui/BitmapText.h"
#include "game/board/TapListener.h"
#include "game/level/EndLevelBonus.h"
#include "game/level/ILevelScreen.h"
#include "game/powerups/HorizontalRocketItem.h"
#include "game/powerups/SpecialItem.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"
#include "tests/board/BoardFixture.h"
#include "tests/level/builder_standins.h"

namespace scoretest {

// What the level and the bonus tell the play screen, with the frame of each
// moves count shown.
class MovesScreen : public ILevelScreen {
public:
    void setMovesLeft(int left) override {
        shown.push_back(left);
        shownFrames.push_back(static_cast<int>(engine::Director::getInstance().getTotalFrames()));
    }
    void levelComplete() override {}
    void levelOutOfMoves() override {}
    std::vector<int> shown;
    std::vector<int> shownFrames;
};

class ScoreFixture : public BoardFixture {
protected:
    static constexpr float kBoardScale = 0.77f;
    static constexpr engine::Vec2 kBoardCentre{360.f, 590.f};
    static constexpr engine::Vec2 kMovesPos{110.f, 1170.f};

    void SetUp() override {
        BoardFixture::SetUp();
        ParticleLibrary::getInstance().init();
        boardNode->setScale(kBoardScale);
        boardNode->setPosition(kBoardCentre);
        level->set_Screen(&screen);
        updaterNode = engine::Node::create();
        conex::cnxFlowManager::scheduleUpdater(*updaterNode);
    }

    void TearDown() override {
        boardNode->unschedule("onframe");
        conex::cnxFlowManager::cleanUp(updaterNode.get());
        updaterNode = nullptr;
        layoutRoot->cleanup();
        Mathf::Random::SetScriptedSource(nullptr);
        BoardFixture::TearDown();
    }

    void play(const std::vector<std::string>& picture) {
        board(picture, [this](const std::string& token) { return Make(token); });
        falls().set_LevelBuilder(builder.get());
        falls().SceneReloadedSetups();
        falls().StartRunning();
        ScoreManager::getInstance().SceneReloadedSetups(level.get());
        EndLevelBonus::ServeLevel(*level);
        Level* playing = level.get();
        boardNode->schedule([playing](float dt) { playing->onFrame(dt); }, "onframe");
    }

    // The level has `spare` moves left and starts its bonus.
    void startBonus(int spare) {
        level->movesUsed = level->moveCount - spare;
        ScoreManager::getInstance().StartMovesLeftBonus(kMovesPos, [this] { ++finishedCalls; });
    }
    const EndLevelBonus& bonus() const {
        return dynamic_cast<const EndLevelBonus&>(*ScoreManager::getInstance().get_Bonus());
    }

    // Frames until the bonus has finished; -1 when it never does.
    int runBonus(int maxFrames = 1200) {
        for (int frames = 0; frames <= maxFrames; ++frames) {
            if (finishedCalls > 0) return frames;
            step();
        }
        return -1;
    }

    std::vector<engine::BitmapText*> floatingNumbers() const {
        std::vector<engine::BitmapText*> labels;
        for (const auto& child : layoutRoot->getChildren()) {
            if (auto* label = dynamic_cast<engine::BitmapText*>(child.get())) labels.push_back(label);
        }
        return labels;
    }
    int trailsOnScreen() const {
        int count = 0;
        for (const auto& child : layoutRoot->getChildren())
            count += child->getLocalZOrder() == EndLevelBonus::kTrailDrawOrder;
        return count;
    }

    // A cell's centre in the layout root, where its floating numbers start.
    engine::Vec2 onScreen(int x, int y) const {
        return boardNode->convertToWorldSpace(cell(x, y)->GetFrozenPosition());
    }

    int score() const { return ScoreManager::getInstance().get_CurrentScore(); }
    int playedEffect(int effect) const { return played(SoundManager::getEffectFileName(effect)); }

    // Every counter that holds the board back at its rest value.
    void expectAtRest() const {
        EXPECT_EQ(TapListener::get_BlockRequests(), 0);
        EXPECT_EQ(falls().get_FallingCount(), 0);
        EXPECT_EQ(falls().get_MechanicAnimations(), 0);
        EXPECT_EQ(falls().get_StatAnimations(), 0);
        EXPECT_EQ(falls().get_WaitingFallBlockers(), 0);
        EXPECT_EQ(SpecialItem::get_EffectsInProgress(), 0);
        EXPECT_TRUE(conex::cnxFlowManager::isIdle());
        for (Cell* c : grid->WalkOnAll()) EXPECT_EQ(c->get_FallRejections(), 0) << c->ToString();
        EXPECT_TRUE(grid->CheckInvariants().empty());
    }

    std::string tokenAt(int x, int y) const {
        Item* it = item(x, y);
        if (!it || !cell(x, y)->get_HasItem()) return ".";
        if (auto* rocket = dynamic_cast<HorizontalRocketItem*>(it)) return rocket->IsHorizantal() ? "H" : "V";
        if (auto* crate = dynamic_cast<standin::Layered*>(it)) return "C" + std::to_string(crate->layers);
        if (it->GetItemType() == ItemType::Bomb) return "*";
        const MatchType colour = it->GetMatchType();
        return IsCubeColor(colour) ? std::string(1, "YRBGPO"[MatchTypeIndex(colour)]) : "?";
    }
    std::vector<std::string> pic() const {
        std::vector<std::string> lines;
        for (int y = grid->height - 1; y >= 0; --y) {
            std::string line;
            for (int x = 0; x < grid->width; ++x) line += (x > 0 ? "  " : "") + tokenAt(x, y);
            lines.push_back(line);
        }
        return lines;
    }

    engine::Ptr<Item> Make(const std::string& token) {
        ItemFactory& factory = builder->get_Factory();
        if (token == "H")
            return factory.Create(ItemDescription(ItemType::Rocket, TiledEditorIds::HorizontalRocket), boardNode.get());
        if (token == "V")
            return factory.Create(ItemDescription(ItemType::Rocket, TiledEditorIds::VerticalRocket), boardNode.get());
        if (token == "*") return factory.Create(ItemDescription(ItemType::Bomb), boardNode.get());
        if (token.size() == 2 && token[0] == 'C') {
            auto crate = engine::make<standin::Layered>(token[1] - '0');
            boardNode->addChild(crate->GetDisplayNode(), 10);
            return crate;
        }
        return nullptr;
    }

    MovesScreen screen;
    engine::Ptr<engine::Node> updaterNode;
    int finishedCalls = 0;
};

}  // namespace scoretest
