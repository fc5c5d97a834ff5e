#pragma once
// A registry of collectors of one family (blasters or walls) by colour and
// order. Cubes go to the collector of lowest order that still has room.
// Registrations are plain pointers: a collector unregisters itself before
// it leaves the board.
#include <map>

#include "game/board/MatchType.h"

class CollectorItem;

class CollectorItems {
public:
    // Answers the launch id the collector gets; a second collector with the
    // same colour and order is not registered (its id is still handed out).
    int Register(CollectorItem* collector);
    void UnRegister(CollectorItem* collector);
    bool CanBeCollected(MatchType colour) const;
    // The collector that receives the next cube of the colour, or none. A
    // full first collector is dropped when another one can take over.
    CollectorItem* GetActiveItem(MatchType colour);
    void Reset();

private:
    std::map<MatchType, std::map<int, CollectorItem*>> collectors_;
};
