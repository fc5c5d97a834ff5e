#pragma once
// A headless board with power-ups whose level runs its frame step every
// frame (hints first, then falls), with the level's scheduler node in place
// for the shuffle's delayed hint restore. Tokens are the power-up fixture's
// (cubes, H/V rockets, * bomb, D<c> disco ball, S stone, C<n> crate).
//
// Cube pictures are read back as short names: "R" a red cube's normal
// picture, "Rr" / "Rb" / "Rd" its rocket / bomb / disco mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/Ext.h"
#include "game/board/MatchGroup.h"
#include "game/turn/HintManager.h"
#include "game/turn/ShuffleManager.h"
#include "game/turn/SlowCheckTime.h"
#include "tests/powerups/PowerUpFixture.h"

namespace hinttest {

class HintFixture : public powerups::PowerUpFixture {
protected:
    void SetUp() override {
        PowerUpFixture::SetUp();
        MatchGroup::ClearPool();
        schedulerNode = engine::Node::create();
        layoutRoot->addChild(schedulerNode);
        builder->get_Context().schedulerNode = schedulerNode.get();
    }

    void TearDown() override {
        updaterNode->unschedule("onframe");
        MatchGroup::ClearPool();
        PowerUpFixture::TearDown();
    }

    // The board, the hint manager set up for its level, and the level's
    // frame step from the next frame on. Falls stay off (the fall manager
    // has no level) unless falling() is called, so a cleared cell stays
    // empty.
    void hintBoard(const std::vector<std::string>& lines) {
        powerBoard(lines);
        ShuffleManager::getInstance().SceneReloadedSetups();
        hints().SceneReloadedSetups(builder.get());
        updaterNode->schedule(
            [this](float dt) {
                level->onFrame(dt);
                updateFrames.push_back(Ext_getCurrentFrame());
            },
            "onframe");
    }

    // One frame, or two when the first is one the hints sit out, so that
    // exactly one new scan has run whatever the frame number.
    void nextScan() {
        step();
        if (SlowCheckTime::ShouldPass(Ext_getCurrentFrame())) step();
    }

    // Steps one frame at a time until the frame number is the next multiple
    // of 20 (a frame the hints sit out) and stops there.
    void toSkippedFrame() {
        do step();
        while (!SlowCheckTime::ShouldPass(Ext_getCurrentFrame()));
    }

    HintManager& hints() const { return HintManager::getInstance(); }

    // The picture a cube shows, as a short name (see above); "?" otherwise.
    std::string shown(int x, int y) const {
        auto* c = dynamic_cast<SolidColorItem*>(item(x, y));
        if (!c) return "?";
        const std::string letter(1, "YRBGPO"[MatchTypeIndex(c->colour)]);
        const std::string name = c->sprite->getPictureName();
        if (name == HintManager::MarkPictureName(c->colour, ItemType::Rocket)) return letter + "r";
        if (name == HintManager::MarkPictureName(c->colour, ItemType::Bomb)) return letter + "b";
        if (name == HintManager::MarkPictureName(c->colour, ItemType::DiscoBall)) return letter + "d";
        const engine::Sprite* normal = ImageLibrary::getInstance().GetSolidColorSprite(MatchTypeIndex(c->colour));
        if (name == normal->getPictureName()) return letter;
        return "<" + name + ">";
    }

    // The whole board as shown pictures, top row first; power-ups as "*"
    // when they glow, "-" when not; "." empty.
    std::vector<std::string> shownBoard() const {
        std::vector<std::string> lines;
        for (int y = grid->height - 1; y >= 0; --y) {
            std::string line;
            for (int x = 0; x < grid->width; ++x) {
                if (x > 0) line += " ";
                line += token(x, y);
            }
            lines.push_back(line);
        }
        return lines;
    }

    bool glows(int x, int y) const {
        auto* special = dynamic_cast<SpecialItem*>(item(x, y));
        return special && special->comboHintEffect;
    }

    engine::Ptr<engine::Node> schedulerNode;
    std::vector<int> updateFrames;  // frames in which the level's frame step ran

private:
    std::string token(int x, int y) const {
        Cell* c = cell(x, y);
        if (!c->exists) return "#";
        if (!c->get_HasItem()) return ".";
        if (c->get_CurrentItem()->IsSpecialItem()) return glows(x, y) ? "*" : "-";
        return shown(x, y);
    }
};

}  // namespace hinttest
