#pragma once
// The two collector registries (blasters first, then walls) and the launch
// ids they hand out. Reset at every level set-up.
#include "game/board/CollectorItems.h"

class CollectorItemsController {
public:
    static CollectorItemsController& getInstance();

    bool CanBeCollected(MatchType colour) const;
    void Reset();
    int NextRegistration() { return registrationCounter_++; }

    CollectorItems& get_Blasters() { return blasters_; }
    CollectorItems& get_Walls() { return walls_; }

private:
    CollectorItemsController() = default;
    int registrationCounter_ = 0;
    CollectorItems blasters_;
    CollectorItems walls_;
};
