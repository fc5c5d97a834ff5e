#include "game/board/ItemFactory.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/board/Item.h"
#include "game/board/SolidColorItem.h"

namespace {

constexpr int kCubeGlowDrawOrder = 5;

ItemFactory::Entry CubeEntry() {
    ItemFactory::Entry entry;
    entry.create = [](const ItemDescription&) -> engine::Ptr<Item> { return engine::make<SolidColorItem>(); };
    entry.setup = [](Item& item, const ItemDescription& description, engine::Node* boardNode) {
        auto& cube = static_cast<SolidColorItem&>(item);
        if (boardNode) boardNode->addChild(cube.highlightSprite, kCubeGlowDrawOrder);
        cube.SetupItem(description.type);
    };
    return entry;
}

}  // namespace

ItemFactory::ItemFactory() {
    for (int index = ItemTypeIndex(ItemType::SolidYellow); index <= ItemTypeIndex(ItemType::SolidOrange); ++index) {
        entries_[static_cast<ItemType>(index)] = CubeEntry();
    }
    for (const auto& [kind, entry] : BuiltIns()) entries_[kind] = entry;
}

std::map<ItemType, ItemFactory::Entry>& ItemFactory::BuiltIns() {
    static std::map<ItemType, Entry> entries;
    return entries;
}

void ItemFactory::Register(ItemType kind, Entry entry) { entries_[kind] = std::move(entry); }

engine::Ptr<Item> ItemFactory::Create(const ItemDescription& description, engine::Node* boardNode) const {
    if (!description.valid || description.type == ItemType::None) return nullptr;  // an empty cell
    const auto found = entries_.find(description.type);
    if (found == entries_.end() || !found->second.create) {
        const std::string kind = std::to_string(ItemTypeIndex(description.type));
        engine::logOnce("ItemFactory:" + kind, "ItemFactory: no item class for kind " + kind + " yet; no item made");
        return nullptr;
    }
    engine::Ptr<Item> item = found->second.create(description);
    if (!item) return nullptr;
    const int baseOrder = BaseDrawOrderOf(description.type);
    item->set_BaseDrawOrder(baseOrder);
    if (engine::Node* node = item->GetDisplayNode(); node && boardNode) boardNode->addChild(node, baseOrder);
    if (found->second.setup) found->second.setup(*item, description, boardNode);
    return item;
}

int ItemFactory::BaseDrawOrderOf(ItemType kind) {
    switch (kind) {
        case ItemType::RocketAndBomb:
        case ItemType::DiscoBallAndBomb:
        case ItemType::DiscoBallAndRocket:
        case ItemType::DoubleDiscoBall:
        case ItemType::DoubleBomb:
        case ItemType::DoubleRocket:
        case ItemType::Bomb:
        case ItemType::Rocket:
        case ItemType::DiscoBall:
        case ItemType::Blaster: return 350;
        case ItemType::Ufo: return 100;
        case ItemType::Duck:
        case ItemType::GiantDuck:
        case ItemType::MagicHat:
        case ItemType::Oyster:
        case ItemType::Fish:
        case ItemType::BalloonGenerator: return 50;
        default: return 10;
    }
}
