/*
 * Turns a description into an item on the board by looking up its kind's entry, creating the item,
 * attaching its node and then running the kind's setup.
 */
#include "game/board/ItemFactory.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/board/Item.h"

void ItemFactory::Register(ItemType kind, Entry entry) { entries_[kind] = std::move(entry); }

engine::Ptr<Item> ItemFactory::Create(const ItemDescription& description, engine::Node* boardNode) const {
    if (!description.valid || description.type == ItemType::None) return nullptr;  // an empty cell
    const auto found = entries_.find(description.type);
    // An entry without a create function builds nothing either, although Knows() answers true for
    // it.
    if (found == entries_.end() || !found->second.create) {
        const std::string kind = std::to_string(ItemTypeIndex(description.type));
        engine::logOnce("ItemFactory:" + kind, "ItemFactory: no item class for kind " + kind + " yet; no item made");
        return nullptr;
    }
    engine::Ptr<Item> item = found->second.create(description);
    if (!item) return nullptr;
    const int baseOrder = found->second.drawOrder;
    item->set_BaseDrawOrder(baseOrder);
    if (engine::Node* node = item->GetDisplayNode(); node && boardNode) boardNode->addChild(node, baseOrder);
    // Setup comes last so it can rely on the base order and the attached node; it also runs when
    // boardNode is null.
    if (found->second.setup) found->second.setup(*item, description, boardNode);
    return item;
}
