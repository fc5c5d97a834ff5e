#pragma once
// The board's item factory: which class is built for each item kind, at
// which base drawing order its node joins the board node, and what the
// editor id of the description sets. Kinds without a class build nothing
// (with one log line per kind), which every caller treats as "no item".
//
// Its owner fills it with every built kind of the registry
// (ItemKinds::Register); Register adds or replaces an entry of one factory
// (tests use it for stand-in kinds).
#include <functional>
#include <map>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/ItemDescription.h"
#include "game/board/ItemType.h"

class Item;

class ItemFactory {
public:
    static constexpr int kDefaultDrawOrder = 10;

    struct Entry {
        // A new item of the class, before its node is on the board.
        std::function<engine::Ptr<Item>(const ItemDescription&)> create;
        // The class's own setup from the description, once the node is on
        // the board node at the base order (may be empty).
        std::function<void(Item&, const ItemDescription&, engine::Node* boardNode)> setup;
        // Base drawing order of the node on the board node (cubes 10, ducks
        // 50, ufo 100, power-ups, combos and blasters 350).
        int drawOrder = kDefaultDrawOrder;
    };

    void Register(ItemType kind, Entry entry);
    // The kind builds nothing again (tests of kinds without a class).
    void Unregister(ItemType kind) { entries_.erase(kind); }
    bool Knows(ItemType kind) const { return entries_.count(kind) != 0; }

    // The item of the description's kind, its node added to the board node
    // at the kind's base order (remembered by the item); none for an invalid
    // description or a kind without a class.
    engine::Ptr<Item> Create(const ItemDescription& description, engine::Node* boardNode) const;

private:
    std::map<ItemType, Entry> entries_;
};
