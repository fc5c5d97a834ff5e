/*
 * Builds one factory entry per combo kind, pairing a function that makes a bare item with one that
 * dresses it for the board. The Setup overloads bring differently named setup methods under one
 * name, so a single template can serve all the kinds. The same table then fills either the shared
 * built-ins or one given factory.
 */
#include "game/powerups/ComboFactory.h"

#include "game/powerups/DiscoBallAndBombItem.h"
#include "game/powerups/DiscoBallAndRocketItem.h"
#include "game/powerups/DoubleBombItem.h"
#include "game/powerups/DoubleDiscoBallItem.h"
#include "game/powerups/DoubleRocketItem.h"
#include "game/powerups/RocketAndBombItem.h"

namespace {

void Setup(RocketAndBombItem& combo) { combo.SetupItem(); }
void Setup(DoubleRocketItem& combo) { combo.SetupItem(); }
void Setup(DoubleBombItem& combo) { combo.SetupDoubleBomb(); }
// Also serves DiscoBallAndBombItem, which converts to its base here; the virtual PartnerPicture
// still puts the bomb mark on it.
void Setup(DiscoBallAndRocketItem& combo) { combo.SetupItem(); }
void Setup(DoubleDiscoBallItem& combo) { combo.SetupItem(); }

template <class T>
ItemFactory::Entry EntryOf() {
    ItemFactory::Entry entry;
    entry.create = [](const ItemDescription&) -> engine::Ptr<Item> { return engine::make<T>(); };
    // The cast is unchecked, so setup must only be given an item made by the same entry's create.
    entry.setup = [](Item& item, const ItemDescription&, engine::Node*) { Setup(static_cast<T&>(item)); };
    return entry;
}

}  // namespace

std::vector<std::pair<ItemType, ItemFactory::Entry>> ComboFactory::Entries() {
    return {
        {ItemType::RocketAndBomb, EntryOf<RocketAndBombItem>()},
        {ItemType::DoubleRocket, EntryOf<DoubleRocketItem>()},
        {ItemType::DoubleBomb, EntryOf<DoubleBombItem>()},
        {ItemType::DiscoBallAndRocket, EntryOf<DiscoBallAndRocketItem>()},
        {ItemType::DiscoBallAndBomb, EntryOf<DiscoBallAndBombItem>()},
        {ItemType::DoubleDiscoBall, EntryOf<DoubleDiscoBallItem>()},
    };
}

void ComboFactory::AddBuiltIns() {
    auto& builtIns = ItemFactory::BuiltIns();
    for (auto& [kind, entry] : Entries()) builtIns[kind] = std::move(entry);
}

void ComboFactory::Register(ItemFactory& factory) {
    for (auto& [kind, entry] : Entries()) factory.Register(kind, std::move(entry));
}
