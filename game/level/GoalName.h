#pragma once
// Goal kinds by their level-file names ("duckgoal", ...), compared after
// lowering. Each kind lists the names that count it (ItemKind::goals);
// several names may name one kind; the display order sorts the goal panel,
// highest first.
#include <string_view>

#include "game/board/ItemType.h"

struct GoalName {
    // ItemType::None for a name outside the table.
    static ItemType AsItemType(std::string_view name);
    // 100 for a name outside the table, as for cubes.
    static int DisplayOrder(std::string_view name);
};
