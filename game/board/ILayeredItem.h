#pragma once
// Items with layers (crates and the like) tell how many are left, so board
// dumps and tests can show them; the dump asks with a dynamic_cast, so
// other kinds need nothing.
class ILayeredItem {
public:
    virtual ~ILayeredItem() = default;
    virtual int LayersLeft() const = 0;
};
