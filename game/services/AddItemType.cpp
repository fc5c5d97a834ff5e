#include "game/services/AddItemType.h"

namespace {

struct AddItemInfo {
    std::string_view name;
    int price;
};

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
