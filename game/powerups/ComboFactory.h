#pragma once
// The six combo classes in the board's item factory, by combo kind. Combos
// are only made by fusing a tap's power-ups (LevelBuilder::CreateComboItem);
// the disco combos get their colour there, from the group's first disco
// ball. PowerUpFactory adds them with the power-ups.
#include <utility>
#include <vector>

#include "game/board/ItemFactory.h"

class ComboFactory {
public:
    static void AddBuiltIns();
    static void Register(ItemFactory& factory);

private:
    static std::vector<std::pair<ItemType, ItemFactory::Entry>> Entries();
};
