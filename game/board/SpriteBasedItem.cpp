/*
 * Creates the item's empty sprite, which SolidColorItem later fills.
 */
#include "game/board/SpriteBasedItem.h"

SpriteBasedItem::SpriteBasedItem() : sprite(engine::Sprite::create()) {}

SpriteBasedItem::~SpriteBasedItem() = default;
