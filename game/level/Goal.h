#pragma once
// One goal of a level: a kind and how many are still to collect. The
// display order sorts the panel, highest first.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/board/ItemType.h"

class Goal {
public:
    // The name is looked up after lowering; an unknown name gives
    // ItemType::None (the builder drops such goals).
    Goal(std::string_view name, int count);

    // Count = max(0, Count - n).
    void Decrease(int n);
    void Increase(int n);
    std::string ToString() const;

    int32_t Count = 0;
    int32_t displayOrder = 100;
    int32_t initialCount = 0;
    ItemType Type = ItemType::None;
};
