#pragma once
// What the player keeps in stock: the four boosters and the three pre-level
// power-ups, numbered as the shop's kinds (price order of the add-item
// dialog). The profile's inventory is indexed by it; the board's booster
// numbers and power-up kinds map to it in game/board/ItemStock.h.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class AddItemType : int {
    Hammer = 0,
    BoxingGlove = 1,
    Anvil = 2,
    Dice = 3,
    Rocket = 4,
    Bomb = 5,
    DiscoBall = 6,
};
inline constexpr int kAddItemTypeCount = 7;

// Every kind, in the order of the shop.
inline constexpr std::array<AddItemType, kAddItemTypeCount> kAllAddItemTypes = {
    AddItemType::Hammer, AddItemType::BoxingGlove, AddItemType::Anvil,    AddItemType::Dice,
    AddItemType::Rocket, AddItemType::Bomb,        AddItemType::DiscoBall};

// "hammer", "boxing_glove", "anvil", "dice", "rocket", "bomb", "disco".
std::string_view AddItemTypeName(AddItemType kind);
std::optional<AddItemType> AddItemTypeFromName(std::string_view name);
// The shop's price in coins (each purchase adds kAddItemPurchaseCount).
int AddItemPrice(AddItemType kind);
inline constexpr int kAddItemPurchaseCount = 3;

// The pre-level selection bits (1 rocket, 2 bomb, 4 disco ball) of a list
// such as "rocket,bomb,disco"; none with a message for an unknown or
// repeated name. An empty list chooses nothing.
std::optional<int> ParsePreLevelItems(std::string_view list, std::string& error);
// The names of the chosen bits, in the order rocket, bomb, disco.
std::vector<std::string> PreLevelItemNames(int bits);
