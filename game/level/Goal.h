#pragma once
// One goal of a level: a kind and how many are still to collect. The kind
// and the display order come from the goal's name in the level file; the
// goal panel sorts goals by display order, highest first.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/board/ItemType.h"

class Goal {
public:
    // The name is looked up after lowering; an unknown name gives
    // ItemType::None and order 100 (the builder drops such goals).
    Goal(std::string_view name, int count);

    // Count = max(0, Count - n).
    void Decrease(int n);
    void Increase(int n);
    // "[Goal: Type=%d, Count=%d]".
    std::string ToString() const;

    // The icon shown for the kind when the image catalogue has no sprite
    // frame for it; empty for kinds without one.
    static std::string GetFileName(ItemType kind);

    int32_t Count = 0;
    int32_t displayOrder = 100;
    int32_t initialCount = 0;
    ItemType Type = ItemType::None;
};
