/*
 * Makes the entries from which an item factory builds rockets, bombs and disco balls, and hands
 * them over by one of two routes: the shared built-in table or a single factory. Both routes use
 * the same entry makers and then pass on to ComboFactory. In each entry, create picks the class
 * and setup casts to it unchecked, so the two must be changed together.
 */
#include "game/powerups/PowerUpFactory.h"

#include "game/board/TiledEditorId.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/powerups/BombItem.h"
#include "game/powerups/ComboFactory.h"
#include "game/powerups/DiscoBallItem.h"
#include "game/powerups/HorizontalRocketItem.h"
#include "game/powerups/VerticalRocketItem.h"

void PowerUpFactory::AddBuiltIns() {
    auto& builtIns = ItemFactory::BuiltIns();
    // Assigning through the key replaces an earlier entry for that type, so a repeated call adds
    // no duplicates.
    builtIns[ItemType::Rocket] = RocketEntry();
    builtIns[ItemType::Bomb] = BombEntry();
    builtIns[ItemType::DiscoBall] = DiscoBallEntry();
    ComboFactory::AddBuiltIns();
}

void PowerUpFactory::Register(ItemFactory& factory) {
    factory.Register(ItemType::Rocket, RocketEntry());
    factory.Register(ItemType::Bomb, BombEntry());
    factory.Register(ItemType::DiscoBall, DiscoBallEntry());
    ComboFactory::Register(factory);
}

ItemFactory::Entry PowerUpFactory::RocketEntry() {
    ItemFactory::Entry entry;
    entry.create = [](const ItemDescription& description) -> engine::Ptr<Item> {
        if (TiledEditorIdIsVerticalRocket(description.editorId)) return engine::make<VerticalRocketItem>();
        return engine::make<HorizontalRocketItem>();
    };
    entry.setup = [](Item& item, const ItemDescription&, engine::Node*) {
        // This cast serves both rocket classes, because VerticalRocketItem derives from
        // HorizontalRocketItem.
        static_cast<HorizontalRocketItem&>(item).SetupItem();
    };
    return entry;
}

ItemFactory::Entry PowerUpFactory::BombEntry() {
    ItemFactory::Entry entry;
    entry.create = [](const ItemDescription&) -> engine::Ptr<Item> { return engine::make<BombItem>(); };
    entry.setup = [](Item& item, const ItemDescription&, engine::Node*) { static_cast<BombItem&>(item).SetupItem(); };
    return entry;
}

ItemFactory::Entry PowerUpFactory::DiscoBallEntry() {
    ItemFactory::Entry entry;
    entry.create = [](const ItemDescription&) -> engine::Ptr<Item> { return engine::make<DiscoBallItem>(); };
    entry.setup = [](Item& item, const ItemDescription& description, engine::Node*) {
        const bool discoId = description.editorId >= 84 && description.editorId <= 89;
        MatchType colour = discoId ? TiledEditorIdColor(description.editorId) : MatchType::None;
        // Id 83, for example, is outside 84..89, so the colour starts as None and the active level
        // supplies one.
        if (!IsCubeColor(colour)) colour = DiscoBallItem::PickColour(LevelBuilder::ActiveLevel);
        static_cast<DiscoBallItem&>(item).SetTintColor(colour);
    };
    return entry;
}
