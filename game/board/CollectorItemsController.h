#pragma once
// The two collector registries (blasters first, then walls) and the launch
// ids they hand out. One per level context.
#include "game/board/CollectorItems.h"

template <class T>
class LevelSlot;

class CollectorItemsController {
public:
    static CollectorItemsController& getInstance();

    bool CanBeCollected(MatchType colour) const;
    void Reset();
    int NextRegistration() { return registrationCounter_++; }

    CollectorItems& get_Blasters() { return blasters_; }
    CollectorItems& get_Walls() { return walls_; }

private:
    friend class LevelSlot<CollectorItemsController>;
    CollectorItemsController() = default;
    int registrationCounter_ = 0;
    CollectorItems blasters_;
    CollectorItems walls_;
};
