/*
 * Creates the view up front, so GetDisplayNode needs no setup first.
 */
#include "game/obstacles/NodeBasedItem.h"

NodeBasedItem::NodeBasedItem() : view(engine::Node::create()) {}

NodeBasedItem::~NodeBasedItem() = default;
