#include "game/powerups/DiscoBallAndBombItem.h"

#include "game/board/Cell.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/powerups/PowerUpPictures.h"

DiscoBallAndBombItem::DiscoBallAndBombItem() = default;
DiscoBallAndBombItem::~DiscoBallAndBombItem() = default;

const char* DiscoBallAndBombItem::PartnerPicture() const { return PowerUpPictures::kBomb; }

engine::Ptr<SpecialItem> DiscoBallAndBombItem::CreateSpecialItem(Grid*, Cell* cell) {
    LevelBuilder* builder = level ? level->get_Builder() : nullptr;
    if (!builder || !cell) return nullptr;
    engine::Ptr<Item> made =
        builder->CreateSpecialItemWithoutCell(ItemType::Bomb, MatchType::None, cell->GetFrozenPosition());
    return engine::Ptr<SpecialItem>(dynamic_cast<SpecialItem*>(made.get()));
}
