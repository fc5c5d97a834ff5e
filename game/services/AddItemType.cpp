/*
 * Converts between stock kinds, their names and prices, and the pre-level bit mask. One table
 * holds names and prices and a second ties three kinds to bits; parsing and listing both take
 * their text from the first, so a name is changed in one place.
 */
#include "game/services/AddItemType.h"

#include <utility>

namespace {

struct AddItemInfo {
    std::string_view name;
    int price;
};

// Rows must follow the enum's values, because Info uses the value as the index.
constexpr std::array<AddItemInfo, kAddItemTypeCount> kInfo = {{
    {"hammer", 200},
    {"boxing_glove", 400},
    {"anvil", 400},
    {"dice", 100},
    {"rocket", 100},
    {"bomb", 100},
    {"disco", 100},
}};

const AddItemInfo& Info(AddItemType kind) { return kInfo[static_cast<size_t>(kind)]; }

}  // namespace

std::string_view AddItemTypeName(AddItemType kind) { return Info(kind).name; }

std::optional<AddItemType> AddItemTypeFromName(std::string_view name) {
    for (AddItemType kind : kAllAddItemTypes) {
        if (Info(kind).name == name) return kind;
    }
    return std::nullopt;
}

int AddItemPrice(AddItemType kind) { return Info(kind).price; }

namespace {
constexpr std::array<std::pair<AddItemType, int>, 3> kPreLevelBits = {
    {{AddItemType::Rocket, 1}, {AddItemType::Bomb, 2}, {AddItemType::DiscoBall, 4}}};
}

std::optional<int> ParsePreLevelItems(std::string_view list, std::string& error) {
    int bits = 0;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        // Without a comma the whole rest is the name and the list becomes empty, which ends the
        // loop. "rocket,bomb" gives 1, then 1 | 2 = 3. A trailing comma is accepted, but an empty
        // name before a comma is refused as unknown.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        int bit = 0;
        for (const auto& [kind, b] : kPreLevelBits) {
            if (AddItemTypeName(kind) == name) bit = b;
        }
        if (bit == 0) {
            error = "unknown pre-level item '" + std::string(name) + "' (rocket, bomb or disco)";
            return std::nullopt;
        }
        if (bits & bit) {
            error = "pre-level item '" + std::string(name) + "' is chosen twice";
            return std::nullopt;
        }
        bits |= bit;
    }
    return bits;
}

std::vector<std::string> PreLevelItemNames(int bits) {
    std::vector<std::string> names;
    for (const auto& [kind, bit] : kPreLevelBits) {
        if (bits & bit) names.emplace_back(AddItemTypeName(kind));
    }
    return names;
}
