#pragma once
// The player's stock of the four boosters, kept by the profile. The booster
// manager, the booster bar and the sim read and spend it only through these
// calls. Counts never go below 0; a type that is no booster counts 0.
#include "game/board/InventoryItemType.h"

int getBoosterItemCount(InventoryItemType type);
// False when the count is 0 or less; otherwise lowers it by n, not below
// 0, and answers true. The profile writes it to storage with its next save.
bool useBoosterIfPossible(InventoryItemType type, int n);
// Purchases, rewards, testers. Negative counts become 0.
void setBoosterItemCount(InventoryItemType type, int count);
