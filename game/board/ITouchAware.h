#pragma once
// An item that wants to hear about every tap that did something. It adds
// itself to the level's touch listeners when created and clears its entry
// when it leaves the board.
class ITouchAware {
public:
    virtual ~ITouchAware() = default;
    virtual void TouchOccured() = 0;
};
