#pragma once
// An item that wants to hear about the end of every explosion pass (after a
// tap, and when power-up effects end), with the moves left then. It adds
// itself to the level's explode listeners when created and clears its entry
// when it leaves the board.
class IExplodeAware {
public:
    virtual ~IExplodeAware() = default;
    virtual void ExplosionOccured(int movesLeft) = 0;
};
