#pragma once
// What the booster manager asks of the play screen's booster bar: the
// armed booster's description and the counts on the buttons. The play
// screen implements it; headless boards run with none.
#include "game/board/InventoryItemType.h"

class IBoosterPanel {
public:
    virtual ~IBoosterPanel() = default;
    virtual void showBoosterDesc(InventoryItemType type) = 0;
    virtual void hideBoosterDesc() = 0;
    // Redraws the four counts (a "+" for a booster the player has none of).
    virtual void updateBottomPanel() = 0;
};
