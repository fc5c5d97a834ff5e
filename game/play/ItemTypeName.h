#pragma once
// The enumerator name of an item kind ("SolidRed", "Rocket"), as the
// headless tools print boards; "None" for a value outside the enumeration.
#include <string_view>

#include "game/board/ItemType.h"

std::string_view ItemTypeName(ItemType type);
