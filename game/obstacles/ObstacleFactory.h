#pragma once
// How an obstacle kind's descriptor (ItemKind::create, ItemKind::setup)
// builds its class: Create<T> makes the item, Setup<T> runs a SetupItem()
// that needs nothing from the description. Kinds whose setup reads the
// editor id or the item group write their own setup.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/ItemDescription.h"

class Item;

struct ObstacleFactory {
    template <class T>
    static engine::Ptr<Item> Create(const ItemDescription&) {
        return engine::make<T>();
    }

    template <class T>
    static void Setup(Item& item, const ItemDescription&, engine::Node*) {
        static_cast<T&>(item).SetupItem();
    }
};
