/*
 * Keeps one table that pairs obstacle kinds with the functions that create an item and set it up.
 * Create makes a bare object, and setup then fills it in from the level's description, so setup
 * has to run on an item made by the same entry. The table feeds the shared built-ins, a given
 * factory, the list of kinds and single lookups, so a new row reaches all four.
 */
#include "game/obstacles/ObstacleFactory.h"

#include <functional>
#include <utility>

#include "game/board/TiledEditorId.h"
#include "game/obstacles/BalloonItem.h"
#include "game/obstacles/BarrelItem.h"
#include "game/obstacles/ColoredBalloonItem.h"
#include "game/obstacles/ColoredCrateItem.h"
#include "game/obstacles/CrateItem.h"
#include "game/obstacles/EasterEggItem.h"
#include "game/obstacles/FrameItem.h"
#include "game/obstacles/GiftItem.h"
#include "game/obstacles/HanoiItem.h"
#include "game/obstacles/HoneyItem.h"
#include "game/obstacles/LightBulbItem.h"
#include "game/obstacles/MetalCrateItem.h"
#include "game/obstacles/PenguinItem.h"
#include "game/obstacles/PinataItem.h"
#include "game/obstacles/WatermelonItem.h"

namespace {

// An entry that builds T and runs its setup from the description.
template <class T>
ItemFactory::Entry Build(std::function<void(T&, const ItemDescription&)> setup) {
    ItemFactory::Entry entry;
    entry.create = [](const ItemDescription&) -> engine::Ptr<Item> { return engine::make<T>(); };
    // The setup function is moved into the lambda because the entry outlives this call.
    entry.setup = [setup = std::move(setup)](Item& item, const ItemDescription& description, engine::Node*) {
        // The cast is unchecked: it relies on the item being a T, as made by this entry's create.
        setup(static_cast<T&>(item), description);
    };
    return entry;
}

// Kinds whose setup needs nothing from the description.
template <class T>
ItemFactory::Entry Build() {
    return Build<T>([](T& item, const ItemDescription&) { item.SetupItem(); });
}

const std::vector<std::pair<ItemType, ItemFactory::Entry>>& Entries() {
    // Built on the first call and shared afterwards; callers get a reference and copy what they
    // keep.
    static const std::vector<std::pair<ItemType, ItemFactory::Entry>> entries{
        {ItemType::Frame, Build<FrameItem>()},
        {ItemType::Crate, Build<CrateItem>([](CrateItem& crate, const ItemDescription& d) {
             // The layer count comes from the editor id, with 1 passed as the second argument.
             crate.SetupItem(TiledEditorIdCrateLayers(d.editorId, 1));
         })},
        {ItemType::ColoredCrate, Build<ColoredCrateItem>([](ColoredCrateItem& crate, const ItemDescription& d) {
             // One editor id yields both the colour and the layer count.
             crate.SetupItem(TiledEditorIdColor(d.editorId), TiledEditorIdCrateLayers(d.editorId, 1));
         })},
        {ItemType::MetalCrate, Build<MetalCrateItem>()},
        {ItemType::Balloon, Build<BalloonItem>()},
        {ItemType::ColoredBalloon, Build<ColoredBalloonItem>([](ColoredBalloonItem& balloon, const ItemDescription& d) {
             balloon.SetupItem(ColoredBalloonItem::BalloonTypeOfEditorId(d.editorId));
         })},
        {ItemType::Pinata, Build<PinataItem>()},
        {ItemType::LightBulb, Build<LightBulbItem>()},
        {ItemType::Honey, Build<HoneyItem>()},
        {ItemType::Watermelon, Build<WatermelonItem>()},
        {ItemType::Hanoi, Build<HanoiItem>()},
        {ItemType::Penguin, Build<PenguinItem>()},
        {ItemType::Gift, Build<GiftItem>()},
        {ItemType::Barrel,
         Build<BarrelItem>([](BarrelItem& barrel, const ItemDescription& d) { barrel.SetupItem(d.groupId); })},
        {ItemType::EasterEgg, Build<EasterEggItem>()},
    };
    return entries;
}

}  // namespace

void ObstacleFactory::AddBuiltIns() {
    auto& builtIns = ItemFactory::BuiltIns();
    // Assigning by key replaces an entry already stored for that kind.
    for (const auto& [kind, entry] : Entries()) builtIns[kind] = entry;
}

void ObstacleFactory::Register(ItemFactory& factory) {
    for (const auto& [kind, entry] : Entries()) factory.Register(kind, entry);
}

std::vector<ItemType> ObstacleFactory::Kinds() {
    std::vector<ItemType> kinds;
    for (const auto& [kind, entry] : Entries()) kinds.push_back(kind);
    return kinds;
}

// Searches the table from the top, which is enough for its small size.
ItemFactory::Entry ObstacleFactory::EntryFor(ItemType kind) {
    for (const auto& [known, entry] : Entries()) {
        if (known == kind) return entry;
    }
    // An unlisted kind gets a default-constructed entry, so callers have to check it before use.
    return {};
}
