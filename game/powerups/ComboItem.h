#pragma once
// What every combo shares, whatever power-up it is built on (Base): the
// record of the tap that fused it, and a score of the swallowed power-ups'
// points plus the combo's own fixed points. Each combo still resets the
// record itself (AfterPoolInit, OnBeforeRemove), where it knows the order
// its own effect needs.
#include <utility>

#include "game/board/IComboItem.h"
#include "game/powerups/ComboRecord.h"

template <class Base>
class ComboItem : public Base, public IComboItem {
public:
    int GetScore() override { return record.get_CollectedScore() + FixedScore(); }

    void AddScore(int score) override { record.AddScore(score); }
    void SetComboGroup(MatchGroupPtr group) override { record.Take(std::move(group)); }

    const ComboRecord& get_Record() const { return record; }

protected:
    // The combo's own points, on top of what it swallowed.
    virtual int FixedScore() const = 0;

    ComboRecord record;
};
