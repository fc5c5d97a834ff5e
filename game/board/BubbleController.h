#pragma once
// Counts the bubbles added in the level (later bubbles draw over earlier
// ones, and the fish's bubble goal reads the count). One per level context.
#include <cstdint>

template <class T>
class LevelSlot;

class BubbleController {
public:
    static BubbleController& getInstance();

    void IncreaseAddedBubbleCount() { ++addedBubbleCount_; }
    int32_t get_AddedBubbleCount() const { return addedBubbleCount_; }
    void Reset() { addedBubbleCount_ = 0; }

private:
    friend class LevelSlot<BubbleController>;
    BubbleController() = default;
    int32_t addedBubbleCount_ = 0;  // only grows during a level
};
