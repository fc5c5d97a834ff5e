#pragma once
// Obstacles that a bomb's burst must hit at least twice (the can toss).
// The bomb marks them during its burst and asks each, once the whole area
// is done, whether the extra hit is still needed.
class ICanExplodeAtLeast2 {
public:
    virtual void CheckIfExtraExplodeNeeded() = 0;
    virtual void MarkShouldExplodeAtLeast2() = 0;

protected:
    ~ICanExplodeAtLeast2() = default;
};
