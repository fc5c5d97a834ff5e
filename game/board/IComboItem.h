#pragma once
// What the tap hands a combo item when it fuses touching power-ups: the
// scores of the power-ups it swallowed and the group it was made from. The
// combo owns the group for as long as it exists (the group goes back to the
// pool with it).
#include "game/board/MatchGroup.h"

class IComboItem {
public:
    virtual void AddScore(int score) = 0;
    virtual void SetComboGroup(MatchGroupPtr group) = 0;

protected:
    ~IComboItem() = default;
};
