#pragma once
// A headless board for shuffle tests, with the level's scheduler node in
// place (the hint restore goes there) and a counting hint restorer. Extra
// tokens on top of the board fixture's cubes:
//
//     C    an obstacle that cannot be shuffled
//     H    a horizontal rocket (a real power-up)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/board/ItemFactory.h"
#include "game/board/MatchGroup.h"
#include "game/board/SpriteBasedItem.h"
#include "game/turn/ShuffleManager.h"
#include "tests/board/BoardFixture.h"

namespace shuffletest {

class ObstacleStandIn : public SpriteBasedItem {
public:
    ItemType GetItemType() override { return ItemType::Crate; }
};

class ShuffleFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        schedulerNode = engine::Node::create();
        layoutRoot->addChild(schedulerNode);
        builder->get_Context().schedulerNode = schedulerNode.get();
        ShuffleManager::getInstance().set_RestoreHints([this] { restoreFrames.push_back(frame()); });
    }

    void TearDown() override {
        Mathf::Random::SetScriptedSource(nullptr);
        MatchGroup::ClearPool();
        BoardFixture::TearDown();
    }

    void shuffleBoard(const std::vector<std::string>& lines) {
        board(lines, [this](const std::string& token) -> engine::Ptr<Item> {
            if (token == "C") return engine::make<ObstacleStandIn>();
            if (token == "H") return builder->CreateItemInternal(ItemDescription(ItemType::Rocket));
            return nullptr;
        });
    }

    // Every token of the picture, obstacles as "?", sorted.
    std::vector<std::string> tokens() const {
        std::vector<std::string> all;
        for (Cell* c : grid->WalkOnExistings()) all.push_back(token(c));
        std::sort(all.begin(), all.end());
        return all;
    }

    // Groups of two or more cubes the player could tap.
    int tappableCubeGroups() const {
        std::vector<MatchGroupPtr> groups;
        grid->PopulateAllMatchesIntoList(groups);
        return static_cast<int>(std::count_if(groups.begin(), groups.end(), [](const MatchGroupPtr& group) {
            return group->cells.size() >= 2 && group->cells.front()->get_CurrentItem()->CanBeMatchable();
        }));
    }

    // The item of every existing cell, to see which ones moved.
    std::map<Cell*, Item*> occupants() const {
        std::map<Cell*, Item*> map;
        for (Cell* c : grid->WalkOnExistings()) map[c] = c->get_CurrentItem();
        return map;
    }

    // Raw numbers for every draw, counted; 0 once the script runs out.
    void script(std::vector<uint32_t> numbers) {
        scripted = std::move(numbers);
        draws = 0;
        Mathf::Random::SetScriptedSource([this] {
            const uint32_t value = draws < scripted.size() ? scripted[draws] : 0u;
            ++draws;
            return value;
        });
    }

    ShuffleManager& shuffles() const { return ShuffleManager::getInstance(); }

    engine::Ptr<engine::Node> schedulerNode;
    std::vector<int> restoreFrames;
    std::vector<uint32_t> scripted;
    size_t draws = 0;

private:
    static std::string token(Cell* c) {
        if (!c->get_HasItem()) return ".";
        const MatchType colour = c->get_CurrentItem()->GetMatchType();
        return IsCubeColor(colour) ? std::string(1, "YRBGPO"[MatchTypeIndex(colour)]) : "?";
    }
};

}  // namespace shuffletest
