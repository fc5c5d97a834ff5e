/*
 * Makes the disco-and-rocket combo work with bombs, by supplying the partner's picture and the
 * item a landing ray leaves.
 */
#include "game/powerups/DiscoBallAndBombItem.h"

#include "game/board/BoardBuilder.h"
#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/powerups/PowerUpPictures.h"

DiscoBallAndBombItem::DiscoBallAndBombItem() = default;
DiscoBallAndBombItem::~DiscoBallAndBombItem() = default;

const char* DiscoBallAndBombItem::PartnerPicture() const { return PowerUpPictures::kBomb; }

engine::Ptr<SpecialItem> DiscoBallAndBombItem::CreateSpecialItem(Grid*, Cell* cell) {
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    if (!builder || !cell) return nullptr;
    engine::Ptr<Item> made =
        builder->CreateSpecialItemWithoutCell(ItemType::Bomb, MatchType::None, cell->GetFrozenPosition());
    // A failed creation or a wrong type both end as null, and ReplaceTarget then leaves the target
    // where it is.
    return engine::Ptr<SpecialItem>(dynamic_cast<SpecialItem*>(made.get()));
}
