#pragma once
// Items that can be recoloured (disco balls paint cubes; some obstacles turn
// items of one colour into another).
#include "game/board/MatchType.h"

class ICanBePaint {
public:
    virtual ~ICanBePaint() = default;
    // Callers pass a colour 0..5.
    virtual void Paint(MatchType colour) = 0;
};
