#pragma once
// The part of a multi-cell item in one of its other cells. It has no node
// and no state of its own: it reports the main item's kind, answers from
// its class's catalogue row, asks the main item where the row says so, and
// hands the hits to the main item, so a hit on any covered cell is a hit on
// the main item. Kinds add the operations only they forward.
#include "engine/core/Ref.h"
#include "game/obstacles/ObstacleItem.h"

class FakeItem : public ObstacleItem<Item> {
public:
    FakeItem(const ObstacleRow& row, Item* mainItem);

    Item* get_MainItem() const { return mainItem; }

    // ---- forwarded to the main item ----
    bool TryExplode() override;
    void StartExplode() override;
    void StartCollect() override;
    void PlayWrongMove() override;
    bool ExplodeByBlasterItem() override;
    bool CanBeInsideBubble() override;

    // ---- the row's Forward columns ask the main item ----
    bool CanFall() override;
    bool CanBeEffectedByDiscoBall() override;
    bool CanBeExplodedBySpecialItem() override;
    bool CanBeExplodedByBooster() override;
    bool BoosterHammerCanBeUsed() override;
    bool BoosterBoxingGloveCanBeUsed() override;
    bool BoosterAnvilCanBeUsed() override;
    bool CanExplodeDueToExplodeInNeigbour(MatchType colour) override;
    bool CanGenerateScoreThisTurn() override;

private:
    bool Forwards(ObstacleAnswer ObstacleAnswers::*column) const {
        return mainItem && get_Row().answers.*column == ObstacleAnswer::Forward;
    }

    // The main item owns its fakes; a fake only points back.
    Item* mainItem;
};
